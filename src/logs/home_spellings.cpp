#include "logs/home_spellings.h"

#include <fmt/format.h>

#include "base/text.h"
#include "base/unicode.h"

namespace orvel {
namespace {

std::string literal(char32_t character) {
  return fmt::format(R"(\x{{{:x}}})", static_cast<uint32_t>(character));
}

std::string percent_encoded(char32_t character) {
  std::string encoded;
  for (const auto byte : encode_utf8(std::u32string(1, character)))
    encoded += fmt::format("%{:02x}", static_cast<uint8_t>(byte));
  return encoded;
}

// JSON writes a character outside the first plane as two halves.
std::string json_escaped(char32_t character) {
  if (character < 0x10000) return fmt::format(R"(\\u{:04x})", static_cast<uint32_t>(character));
  const auto offset = character - 0x10000;
  return fmt::format(R"(\\u{:04x}\\u{:04x})", 0xd800 + (offset >> 10), 0xdc00 + (offset & 0x3ff));
}

// The game writes a path with either separator; JSON may escape either, and a backslash always.
constexpr std::string_view ANY_SEPARATOR = R"((?:\\/|\\\\|\\u002f|\\u005c|%2f|%5c|/|\\))";

// Every way in which one character of the folder's name reaches a log.
std::string any_spelling(char32_t character) {
  if (character < 0x80 && is_ascii_alnum(static_cast<char>(character))) return literal(character);
  if (character == '/' || character == '\\') return std::string(ANY_SEPARATOR);
  std::vector<std::string> spellings = {json_escaped(character), percent_encoded(character), literal(character)};
  // A form's fields write a space as "+".
  if (character == ' ') spellings.emplace_back(R"(\+)");
  return fmt::format("(?:{})", join(spellings, "|"));
}

}  // namespace

std::optional<Regex> home_pattern(const Path& home) {
  // A home of "/" gives nothing away, and would turn every separator into "~".
  if (!home.has_relative_path()) return std::nullopt;
  // The log's invalid bytes are replaced by now, so a name that is not UTF-8 is sought as they read.
  std::string pattern = "(?i)";
  for (const auto character : decode_utf8(utf8_lossy(home.string())))
    pattern += any_spelling(character);
  return Regex(pattern);
}

}  // namespace orvel
