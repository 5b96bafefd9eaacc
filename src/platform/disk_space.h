#pragma once

#include <cstdint>
#include <optional>

#include "base/path.h"

namespace orvel {

// The bytes that the user may still write on the drive that holds the path, or would hold it once it is created.
std::optional<uint64_t> free_space(const Path& path);

}  // namespace orvel
