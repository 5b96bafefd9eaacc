// Byte-wise and ASCII operations on text. What needs Unicode's tables is in unicode.h.
#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvel {

constexpr bool is_ascii_digit(char c) {
  return c >= '0' && c <= '9';
}
constexpr bool is_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool is_ascii_alnum(char c) {
  return is_ascii_digit(c) || is_ascii_letter(c);
}
constexpr bool is_hex_digit(char c) {
  return is_ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// True for one or more ASCII digits.
bool is_digits(std::string_view text);
// True for exactly `length` hex digits, in either case.
bool is_hex(std::string_view text, size_t length);
// True when `text` has `min` to `max` bytes, each an ASCII letter, a digit or one of `also`.
bool is_word(std::string_view text, size_t min, size_t max, std::string_view also = {});

std::string ascii_lower(std::string_view text);
std::string ascii_upper(std::string_view text);
bool equals_ignore_case(std::string_view left, std::string_view right);
bool starts_with_ignore_case(std::string_view text, std::string_view prefix);
bool ends_with_ignore_case(std::string_view text, std::string_view suffix);

inline bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != text.npos;
}

// True when a list holds `value`.
template <typename List, typename Value>
bool is_one_of(const Value& value, const List& list) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// The rest of `text`, or nothing when it lacks the prefix (or suffix).
std::optional<std::string_view> strip_prefix(std::string_view text, std::string_view prefix);
std::optional<std::string_view> strip_suffix(std::string_view text, std::string_view suffix);

// Removes every leading (or trailing) byte that is one of `bytes`.
std::string_view trim_start_of(std::string_view text, std::string_view bytes);
std::string_view trim_end_of(std::string_view text, std::string_view bytes);

// Every piece, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);
// The parts before and after the first (or last) separator.
std::optional<std::pair<std::string_view, std::string_view>> split_once(std::string_view text,
                                                                        std::string_view separator);
std::optional<std::pair<std::string_view, std::string_view>> rsplit_once(std::string_view text,
                                                                         std::string_view separator);
// Lines end in LF or CR LF; a final line break starts no further line.
std::vector<std::string_view> split_lines(std::string_view text);

template <typename List>
std::string join(const List& parts, std::string_view separator) {
  std::string joined;
  std::string_view before_next;
  for (const auto& part : parts) {
    joined.append(std::exchange(before_next, separator)).append(part);
  }
  return joined;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

// The whole text as a decimal number that fits `Number`. No "+", no white space, no locale.
template <typename Number>
std::optional<Number> parse_number(std::string_view text) {
  Number value{};
  const auto* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace orvel
