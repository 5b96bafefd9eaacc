/*
 * Turns a status document into a ServerStatus. The description may be a string, an array or nested
 * objects; it is flattened into one text and then stripped of formatting codes. The icon is
 * decoded and handed to `pictures`, and only its address goes into the result.
 */
#include "servers/server_status.h"

#include "base/encoding.h"
#include "base/text.h"
#include "base/unicode.h"

namespace orvel {
namespace {

constexpr int MAX_DESCRIPTION_DEPTH = 24;
constexpr char32_t FORMATTING_MARK = U'§';
constexpr std::string_view FAVICON_PREFIX = "data:image/png;base64,";

// Appends in reading order, "text" before "extra": {"text":"A","extra":["B",{"text":"C"}]} gives
// "ABC". Whatever lies deeper than the limit is left out without an error, which also bounds the
// recursion.
void flatten_status_text(const Json& component, int depth_left, std::string& text) {
  if (depth_left == 0) return;
  text += as_text(component).value_or("");
  for (const auto& element : elements(component))
    flatten_status_text(element, depth_left - 1, text);
  if (!component.is_object()) return;
  flatten_status_text(member(component, "text"), depth_left - 1, text);
  flatten_status_text(member(component, "extra"), depth_left - 1, text);
}

std::string without_formatting(std::string_view text) {
  std::u32string plain;
  bool is_code = false;
  // Works on whole characters, because the mark takes two bytes in UTF-8.
  for (const auto character : decode_utf8(text)) {
    // Reads and clears the flag in one step, so a mark removes exactly one character after it:
    // "§aHi" gives "Hi", and "§§a" gives "a".
    if (std::exchange(is_code, false)) continue;
    is_code = character == FORMATTING_MARK;
    if (!is_code) plain += character;
  }
  return encode_utf8(plain);
}

std::string plain_description(const Json& description) {
  std::string text;
  flatten_status_text(description, MAX_DESCRIPTION_DEPTH, text);
  // Trimmed last, since a code can hide a space: "§a Hi" starts with one only after the code has
  // gone.
  return std::string(trim(without_formatting(text)));
}

// A server's own icon, as the address of a picture that the pages can show. The server sends it as a data address of a
// PNG, which the pages are never given: they load the bytes checked here.
std::optional<std::string> server_icon(const Json& document, CheckedPictures& pictures) {
  const auto favicon = text_at(document, "favicon");
  // A favicon without exactly this prefix counts as no icon, as does one that fails to decode.
  const auto encoded = favicon ? strip_prefix(*favicon, FAVICON_PREFIX) : std::nullopt;
  auto picture = encoded ? base64_decode(*encoded) : std::nullopt;
  if (!picture) return std::nullopt;
  return pictures.address_of(std::move(*picture));
}

}  // namespace

ServerStatus read_server_status(const Json& document, CheckedPictures& pictures) {
  auto favicon = server_icon(document, pictures);
  const auto& players = member(document, "players");
  return {.motd = plain_description(member(document, "description")),
          .favicon = std::move(favicon),
          .players = unsigned_at(players, "online"),
          .max = unsigned_at(players, "max"),
          .version = text_at(member(document, "version"), "name")};
}

}  // namespace orvel
