// Signatures in the format of the `minisign` tool.
#pragma once

#include <string_view>

#include "base/path.h"

namespace orvel {

// `signature` and `public_key` are the tool's files, in base64. Fails unless that key has signed exactly the file's
// content, which it reads a piece at a time, and the signature's trusted comment.
void verify_minisign_file(const Path& path, std::string_view signature, std::string_view public_key);

}  // namespace orvel
