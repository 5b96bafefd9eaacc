/*
 * Classifies, compares, trims and splits text byte by byte. Case changes touch ASCII letters only,
 * so the bytes of longer UTF-8 characters pass through unchanged. Functions that return views
 * point into the caller's text, which must outlive them. Splitting at a separator rests on one
 * shared cut, and splitting lines and replacing build on that in turn.
 */
#include "base/text.h"

namespace orvel {
namespace {

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Turns a failed search, npos, into nothing; otherwise leaves out the `width` bytes of the
// separator found at `at`.
std::optional<std::pair<std::string_view, std::string_view>> cut(std::string_view text, size_t at, size_t width) {
  if (at == text.npos) return std::nullopt;
  return std::pair(text.substr(0, at), text.substr(at + width));
}

}  // namespace

bool is_digits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, is_ascii_digit);
}

bool is_hex(std::string_view text, size_t length) {
  return text.size() == length && std::ranges::all_of(text, is_hex_digit);
}

bool is_word(std::string_view text, size_t min, size_t max, std::string_view also) {
  const auto allowed = [&](char c) { return is_ascii_alnum(c) || also.find(c) != also.npos; };
  return text.size() >= min && text.size() <= max && std::ranges::all_of(text, allowed);
}

std::string ascii_lower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), lower);
  return result;
}

std::string ascii_upper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), upper);
  return result;
}

bool equals_ignore_case(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, {}, lower, lower);
}

bool starts_with_ignore_case(std::string_view text, std::string_view prefix) {
  // A text shorter than the prefix yields a shorter piece, and the comparison fails on length.
  return equals_ignore_case(text.substr(0, prefix.size()), prefix);
}

bool ends_with_ignore_case(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && equals_ignore_case(text.substr(text.size() - suffix.size()), suffix);
}

std::optional<std::string_view> strip_prefix(std::string_view text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return std::nullopt;
  return text.substr(prefix.size());
}

std::optional<std::string_view> strip_suffix(std::string_view text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return std::nullopt;
  return text.substr(0, text.size() - suffix.size());
}

std::string_view trim_start_of(std::string_view text, std::string_view bytes) {
  // When every byte is to go, the search gives npos, which the minimum turns into the text's end,
  // so the result is empty.
  return text.substr(std::min(text.find_first_not_of(bytes), text.size()));
}

std::string_view trim_end_of(std::string_view text, std::string_view bytes) {
  const auto last = text.find_last_not_of(bytes);
  return text.substr(0, last == text.npos ? 0 : last + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Text "a,,b" gives "a", "" and "b". What follows the last separator is added after the loop, so
  // even empty text gives one piece.
  while (const auto parts = cut(text, text.find(separator), 1)) {
    pieces.push_back(parts->first);
    text = parts->second;
  }
  pieces.push_back(text);
  return pieces;
}

std::optional<std::pair<std::string_view, std::string_view>> split_once(std::string_view text,
                                                                        std::string_view separator) {
  return cut(text, text.find(separator), separator.size());
}

std::optional<std::pair<std::string_view, std::string_view>> rsplit_once(std::string_view text,
                                                                         std::string_view separator) {
  return cut(text, text.rfind(separator), separator.size());
}

std::vector<std::string_view> split_lines(std::string_view text) {
  auto lines = split(text, '\n');
  // The list from split is never empty, so back() is valid. Only one empty piece goes: "a\r\n\r\n"
  // gives "a" and an empty line, and empty text gives no lines.
  if (lines.back().empty()) lines.pop_back();
  for (auto& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  return lines;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would be found at 0 each time without shortening the text, and the loop would
  // not end.
  if (from.empty()) return std::string(text);
  std::string result;
  while (const auto parts = split_once(text, from)) {
    // Inserted text is not searched again: replacing "aa" by "a" turns "aaa" into "aa".
    result.append(parts->first).append(to);
    text = parts->second;
  }
  return result.append(text);
}

}  // namespace orvel
