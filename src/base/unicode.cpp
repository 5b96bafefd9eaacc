/*
 * Reads UTF-8 one character at a time and leaves the properties of characters to ICU. Decoding,
 * validating, measuring and trimming rest on one step that yields a character's value, its length
 * in bytes and whether it was well formed, so they agree on where a character ends. Functions that
 * return views cut the caller's text, which must outlive them.
 */
#include "base/unicode.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace orvel {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// `valid` tells a malformed sequence from a U+FFFD that really stands in the text, as both have
// the same value.
struct Character {
  char32_t value;
  size_t size;
  bool valid;
};

// Needs a non-empty text, since U8_NEXT reads a byte before it checks the length. It moves past at
// least one byte, even a malformed one, which is what ends the callers' loops.
Character first_character(std::string_view text) {
  const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), U8_MAX_LENGTH));
  int32_t size = 0;
  UChar32 value = 0;
  U8_NEXT(text.data(), size, length, value);
  return {value < 0 ? REPLACEMENT : static_cast<char32_t>(value), static_cast<size_t>(size), value >= 0};
}

// The length in bytes of the leading characters that `accepts`.
size_t span_of(std::string_view text, auto accepts) {
  size_t at = 0;
  while (at < text.size()) {
    const auto character = first_character(text.substr(at));
    if (!accepts(character)) break;
    at += character.size;
  }
  return at;
}

bool is_continuation(std::string_view text, size_t at) {
  return at < text.size() && U8_IS_TRAIL(text[at]);
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  return span_of(bytes, [](Character character) { return character.valid; }) == bytes.size();
}

std::string utf8_lossy(std::string_view bytes) {
  if (is_valid_utf8(bytes)) return std::string(bytes);
  // Byte by byte rather than through the characters, which would take four times the text.
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const auto character = first_character(bytes);
    text.append(character.valid ? bytes.substr(0, character.size) : "\uFFFD");
    bytes.remove_prefix(character.size);
  }
  return text;
}

std::u32string decode_utf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const auto character = first_character(text);
    characters.push_back(character.value);
    text.remove_prefix(character.size);
  }
  return characters;
}

std::string encode_utf8(std::u32string_view characters) {
  std::string text;
  for (const auto character : characters) {
    char bytes[U8_MAX_LENGTH];
    size_t size = 0;
    // The macro checks nothing itself, so surrogates and values above 0x10FFFF are replaced first.
    U8_APPEND_UNSAFE(bytes, size, character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character) ? REPLACEMENT : character);
    text.append(bytes, size);
  }
  return text;
}

size_t char_count(std::string_view text) {
  return decode_utf8(text).size();
}

std::string_view take_chars(std::string_view text, size_t count) {
  size_t taken = 0;
  // With count 2, "héy" gives three bytes: one for "h" and two for "é"; "y" is refused.
  return text.substr(0, span_of(text, [&](Character) { return taken++ < count; }));
}

std::string_view take_last_bytes(std::string_view text, size_t count) {
  if (text.size() <= count) return text;
  auto start = text.size() - count;
  // Moves forward, so the result may be shorter than `count`: the last 1 byte of "é" gives an
  // empty text.
  while (is_continuation(text, start))
    ++start;
  return text.substr(start);
}

bool is_white_space(char32_t character) {
  return u_isUWhiteSpace(character);
}

bool is_control(char32_t character) {
  return u_charType(character) == U_CONTROL_CHAR;
}

bool is_alphanumeric(char32_t character) {
  return u_isUAlphabetic(character) || (U_GET_GC_MASK(character) & U_GC_N_MASK) != 0;
}

bool is_name_text(std::string_view text, std::u32string_view punctuation) {
  const auto is_mark = [](char32_t character) { return (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0; };
  const auto allowed = [&](char32_t character) {
    return is_alphanumeric(character) || is_mark(character) || punctuation.find(character) != punctuation.npos;
  };
  // Validity is checked first, because decoding turns malformed bytes into U+FFFD and hides them.
  // Empty text passes.
  return is_valid_utf8(text) && std::ranges::all_of(decode_utf8(text), allowed);
}

// Line breaks and tabs go too, being control characters, and malformed bytes come back as U+FFFD.
std::string without_control_chars(std::string_view text) {
  auto characters = decode_utf8(text);
  std::erase_if(characters, is_control);
  return encode_utf8(characters);
}

std::string_view trim(std::string_view text) {
  return trim_end(trim_start(text));
}

std::string_view trim_start(std::string_view text) {
  return text.substr(span_of(text, [](Character character) { return is_white_space(character.value); }));
}

std::string_view trim_end(std::string_view text) {
  while (!text.empty()) {
    auto start = text.size() - 1;
    // Back to the first byte of the last character, so that the no-break space, C2 A0, is judged
    // whole.
    while (start > 0 && is_continuation(text, start))
      --start;
    if (!trim_start(text.substr(start)).empty()) break;
    text = text.substr(0, start);
  }
  return text;
}

std::vector<std::string_view> split_white_space(std::string_view text) {
  std::vector<std::string_view> words;
  for (text = trim_start(text); !text.empty(); text = trim_start(text)) {
    const auto size = span_of(text, [](Character character) { return !is_white_space(character.value); });
    words.push_back(text.substr(0, size));
    text.remove_prefix(size);
  }
  return words;
}

std::string to_lower(std::string_view text) {
  std::string lower;
  // The root locale keeps the result independent of the system's language; Turkish rules would
  // turn "I" into a dotless "ı".
  icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(lower);
  return lower;
}

}  // namespace orvel
