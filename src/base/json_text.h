// A JSON document kept as the text it arrived in, to be passed on whole: checked once, and never built.
#pragma once

#include <algorithm>

#include "base/json_writer.h"

namespace orvel {

class JsonText {
 public:
  // Null.
  JsonText() = default;

  // Fails as parse_json does. Line breaks outside texts are only spacing, so they become spaces: a message to the page
  // is one line.
  static JsonText checked(std::string text) {
    check_json(text);
    std::ranges::replace(text, '\n', ' ');
    return JsonText(std::move(text));
  }

  const std::string& text() const { return text_; }

  void write_json(JsonWriter& out) const { out.write_checked(text_); }

 private:
  explicit JsonText(std::string text) : text_(std::move(text)) {}

  std::string text_ = "null";
};

}  // namespace orvel
