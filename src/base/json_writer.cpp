/*
 * Holds the writer's untemplated half: generic documents, quoted texts and the punctuation between
 * items. Objects and arrays go back through `write`, so that they share the layout and nesting of
 * the records around them; numbers and texts that need care go to the Json library's dump.
 */
#include "base/json_writer.h"

#include <algorithm>

namespace orvel {
namespace {

// Bytes that are not UTF-8, as a file name may hold them, become U+FFFD.
std::string scalar_text(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool needs_no_escape(unsigned char byte) {
  // Non-ASCII bytes fail too, so that dump can check that they are UTF-8.
  return byte >= ' ' && byte < 0x7f && byte != '"' && byte != '\\';
}

}  // namespace

void JsonWriter::write_document(const Json& value) {
  if (value.is_object()) {
    write(value.get_ref<const Json::object_t&>());
  } else if (value.is_array()) {
    write(value.get_ref<const Json::array_t&>());
  } else if (value.is_string()) {
    write_text(value.get_ref<const std::string&>());
  } else {
    text_ += scalar_text(value);
  }
}

void JsonWriter::write_text(std::string_view text) {
  if (std::ranges::all_of(text, needs_no_escape)) {
    text_.append("\"").append(text).append("\"");
  } else {
    text_ += scalar_text(text);
  }
}

void JsonWriter::write_float(double value) {
  text_ += scalar_text(value);
}

void JsonWriter::write_key(std::string_view key) {
  start_item();
  write_text(key);
  text_ += pretty_ ? ": " : ":";
}

void JsonWriter::open(char bracket) {
  text_ += bracket;
  ++depth_;
  // Still false at `close`, it keeps an empty container as [] or {} with no line break inside.
  has_items_ = false;
}

void JsonWriter::close(char bracket) {
  --depth_;
  if (has_items_) break_line();
  text_ += bracket;
  has_items_ = true;
}

void JsonWriter::start_item() {
  if (has_items_) text_ += ',';
  break_line();
  has_items_ = true;
}

void JsonWriter::break_line() {
  if (pretty_) text_.append("\n").append(depth_ * 2, ' ');
}

}  // namespace orvel
