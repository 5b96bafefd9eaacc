// Signatures in the format of the `minisign` tool.
#pragma once

#include <string_view>

namespace orvel {

// `signature` and `public_key` are the tool's files, in base64. Fails unless that key has signed exactly `content`
// and the signature's trusted comment.
void verify_minisign(std::string_view content, std::string_view signature, std::string_view public_key);

}  // namespace orvel
