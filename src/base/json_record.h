// Typed records to and from JSON. A record lists its fields once, for both directions:
//
//   enum class Channel { stable, beta };
//   constexpr auto enum_names(Channel) { return std::array{"stable", "beta"}; }
//
//   struct Build {
//     Channel channel{};
//     std::optional<std::string> note;
//     uint32_t retries = 3;
//
//     void fields(auto& field) {
//       field("channel", channel);
//       field("note", note, Field::omit_empty);
//       field("retries", retries, Field::defaulted);
//     }
//   };
//
// Fields may be booleans, numbers, texts, Path, Secret, Json, named enums, optionals, lists, sets, maps with text keys,
// pairs and other records; a std::variant can be written. Reading is strict: integers must be integers and fit, null is
// accepted only by an optional, and a known key may not occur twice. Unknown keys are ignored, and an array may stand
// for the fields in order.
//
// A type with a form of its own has `void write_json(JsonWriter&) const` or `static T read_json(const JsonReader&)`.
#pragma once

#include <array>

#include "base/json_reader.h"
#include "base/json_writer.h"

namespace orvel {

template <typename T>
T read_record(const Json& value) {
  return JsonReader(value).read<T>();
}

template <typename T>
T parse_record(std::string_view text) {
  RepeatedKeys repeated;
  const auto document = parse_json(text, &repeated);
  return JsonReader(document, &repeated).read<T>();
}

std::string json_text(const auto& value) {
  JsonWriter writer(false);
  writer.write(value);
  return writer.take();
}

// The form of stored files.
std::string pretty_json(const auto& value) {
  JsonWriter writer(true);
  writer.write(value);
  return writer.take();
}

// A record as a generic document, to be placed inside another.
Json as_json(const auto& value) {
  return parse_json(json_text(value));
}

}  // namespace orvel
