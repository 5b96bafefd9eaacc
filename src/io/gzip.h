// The gzip format, in memory.
#pragma once

#include <string>
#include <string_view>

namespace orvel {

// At most the first `limit` bytes of the content; what follows them is not looked at.
// Fails when the data is damaged or ends early.
std::string gunzip(std::string_view compressed, size_t limit);

std::string gzip(std::string_view bytes);

}  // namespace orvel
