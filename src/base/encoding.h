// Bytes as text, and back. Bytes are held in std::string throughout the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvel {

// Lower-case digits.
std::string hex_encode(std::string_view bytes);
std::optional<std::string> hex_decode(std::string_view text);

// The standard alphabet, padded. Decoding is strict: no white space, no missing padding, no stray bits.
std::string base64_encode(std::string_view bytes);
std::optional<std::string> base64_decode(std::string_view text);
// The URL-safe alphabet, unpadded.
std::string base64url_encode(std::string_view bytes);

// Escapes every byte but ASCII letters, digits and those in `keep`.
std::string percent_encode(std::string_view bytes, std::string_view keep = "-._~");
// A "%" without two hex digits stays as it is.
std::string percent_decode(std::string_view text);

}  // namespace orvel
