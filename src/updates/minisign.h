// Signatures in the format of the `minisign` tool.
#pragma once

#include <string_view>

#include "base/path.h"

namespace orvel {

// `signature` and `public_key` are the tool's files, in base64. Fails unless that key has signed exactly `content`
// and the signature's trusted comment.
void verify_minisign(std::string_view content, std::string_view signature, std::string_view public_key);
// The same for the content of a file, which it reads a piece at a time.
void verify_minisign_file(const Path& path, std::string_view signature, std::string_view public_key);

}  // namespace orvel
