// UTF-8 text as characters. A malformed sequence reads as one U+FFFD.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvel {

bool is_valid_utf8(std::string_view bytes);
// The bytes as valid UTF-8.
std::string utf8_lossy(std::string_view bytes);

std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view characters);

size_t char_count(std::string_view text);
// The first `count` characters.
std::string_view take_chars(std::string_view text, size_t count);
// At most the last `count` bytes, without cutting a character in two.
std::string_view take_last_bytes(std::string_view text, size_t count);

bool is_white_space(char32_t character);
bool is_control(char32_t character);
bool is_alphanumeric(char32_t character);
// Valid UTF-8 of letters and digits of any script, the marks that accents are written with in decomposed form, and the
// given punctuation.
bool is_name_text(std::string_view text, std::u32string_view punctuation);

std::string without_control_chars(std::string_view text);

std::string_view trim(std::string_view text);
std::string_view trim_start(std::string_view text);
std::string_view trim_end(std::string_view text);
// The non-empty runs between white space.
std::vector<std::string_view> split_white_space(std::string_view text);

std::string to_lower(std::string_view text);

// The order of names in the player's lists. Names that differ only in case are equal, so sort stably.
inline bool compare_names_ci(std::string_view left, std::string_view right) {
  return to_lower(left) < to_lower(right);
}

}  // namespace orvel
