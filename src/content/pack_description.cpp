/*
 * Joins the text of a nested component, removes its formatting codes, then trims and shortens what
 * is left.
 */
#include "content/pack_description.h"

#include "base/unicode.h"

namespace orvel {
namespace {

constexpr size_t MAX_DESCRIPTION_CHARS = 500;
// Starts a formatting code, which is this sign and the character after it.
constexpr char32_t SECTION_SIGN = U'§';

// Appends depth first, an object's own text before its extras: {"text": "A", "extra": ["B",
// {"text": "C"}]} gives "ABC". Numbers, booleans and nulls add nothing.
void flatten_text_component(const Json& component, std::string& text) {
  if (component.is_string()) text += component.get_ref<const std::string&>();
  for (const auto& part : elements(component))
    flatten_text_component(part, text);
  if (component.is_object()) {
    flatten_text_component(member(component, "text"), text);
    flatten_text_component(member(component, "extra"), text);
  }
}

std::string without_formatting_codes(std::string_view text) {
  std::u32string plain;
  bool in_code = false;
  for (const auto character : decode_utf8(text)) {
    // Drops the character after a sign and resets the flag in one step, so "§aHi" gives "Hi". In
    // "§§a" the second sign is the dropped character and "a" stays.
    if (std::exchange(in_code, false)) continue;
    in_code = character == SECTION_SIGN;
    if (!in_code) plain += character;
  }
  return encode_utf8(plain);
}

}  // namespace

std::string pack_description(const Json& component) {
  std::string text;
  flatten_text_component(component, text);
  // Codes go before the cut, so they do not count towards the limit and the cut cannot split one.
  return std::string(take_chars(trim(without_formatting_codes(text)), MAX_DESCRIPTION_CHARS));
}

}  // namespace orvel
