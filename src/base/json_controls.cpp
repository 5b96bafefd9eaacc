/*
 * Rewrites raw control characters inside JSON strings as six-byte escapes, and maps offsets in the
 * rewritten text back to the source. Both directions ask the same state machine about each source
 * byte, since offsets would drift if they judged one differently. Each pass needs a fresh tracker,
 * as it remembers its place in the text.
 */
#include "base/json_controls.h"

#include <algorithm>

namespace orvel {
namespace {

// "\u00XX"
constexpr size_t ESCAPE_BYTES = 6;
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

// Follows the strings of a JSON text, one byte at a time.
class StringTracker {
 public:
  // True for a control character inside a string that is not part of an escape.
  bool is_raw_control(char byte) {
    if (!in_string_) {
      in_string_ = byte == '"';
      return false;
    }
    // The byte after a backslash is used up here, so an escaped quote doesn't end the string.
    if (after_backslash_) {
      after_backslash_ = false;
      return false;
    }
    after_backslash_ = byte == '\\';
    in_string_ = byte != '"';
    // Where char is signed, bytes from 0x80 up are negative and would pass as controls without the
    // cast.
    return static_cast<unsigned char>(byte) < 0x20;
  }

 private:
  bool in_string_ = false;
  bool after_backslash_ = false;
};

void append_escape(std::string& text, char control) {
  const auto code = static_cast<unsigned char>(control);
  text += "\\u00";
  text += HEX_DIGITS[code >> 4];
  text += HEX_DIGITS[code & 0xF];
}

}  // namespace

std::optional<std::string> escape_raw_controls(std::string_view json) {
  StringTracker counting;
  const auto controls = std::ranges::count_if(json, [&](char byte) { return counting.is_raw_control(byte); });
  if (controls == 0) return std::nullopt;

  std::string escaped;
  escaped.reserve(json.size() + static_cast<size_t>(controls) * (ESCAPE_BYTES - 1));
  StringTracker strings;
  for (const char byte : json) {
    if (strings.is_raw_control(byte)) {
      append_escape(escaped, byte);
    } else {
      escaped += byte;
    }
  }
  return escaped;
}

size_t source_offset(std::string_view json, size_t escaped_offset) {
  StringTracker strings;
  size_t written = 0;
  for (size_t index = 0; index < json.size(); ++index) {
    written += strings.is_raw_control(json[index]) ? ESCAPE_BYTES : 1;
    // With a quote, a tab and a quote as source, escaped offsets 1 to 6 all lead to index 1, and 7
    // leads to 2.
    if (written > escaped_offset) return index;
  }
  return json.size();
}

}  // namespace orvel
