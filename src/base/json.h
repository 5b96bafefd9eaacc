// Generic JSON documents, whose objects keep their keys sorted. Typed records are in json_record.h.
//
// Look into outside documents with the functions below: they never throw, whatever the document holds.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace orvel {

using Json = nlohmann::json;

// The keys that an object of a parsed text held more than once. The last value wins, but records refuse them.
using RepeatedKeys = std::set<std::pair<const Json::object_t*, std::string>>;

// Refuses a byte-order mark and nesting deeper than 127 levels. The failure names a position and quotes nothing.
Json parse_json(std::string_view text, RepeatedKeys* repeated = nullptr);
// Fails where parse_json would, without building the document: for a text that is passed on as it is.
void check_json(std::string_view text);
// Also takes raw control characters (U+0000 to U+001F) inside strings as the characters they are, as mod loaders read
// their descriptors; strict otherwise. It parses a copy of at most six times the text's size.
Json parse_lenient_json(std::string_view text, RepeatedKeys* repeated = nullptr);

// Answers the next piece of a text, or nothing once it has ended. A piece need live only until the next call.
using NextPiece = std::function<std::optional<std::string_view>()>;

// The same for a text that arrives in pieces, none of which it keeps: a document that carries whole files is held in
// memory once, as the document. The failure names a byte.
Json parse_json_pieces(const NextPiece& next, RepeatedKeys* repeated = nullptr);

// The member of an object, or null when `value` is no object or lacks the key.
const Json& member(const Json& value, std::string_view key);
// The elements of an array, or none when `value` is no array.
const Json::array_t& elements(const Json& value);

// The value when it has that very type: 5.0 is no integer, and "5" no number.
std::optional<std::string> as_text(const Json& value);
std::optional<bool> as_bool(const Json& value);
std::optional<uint64_t> as_unsigned(const Json& value);
std::optional<int64_t> as_signed(const Json& value);
std::optional<double> as_number(const Json& value);

inline auto text_at(const Json& object, std::string_view key) {
  return as_text(member(object, key));
}
inline auto bool_at(const Json& object, std::string_view key) {
  return as_bool(member(object, key));
}
inline auto unsigned_at(const Json& object, std::string_view key) {
  return as_unsigned(member(object, key));
}
inline auto signed_at(const Json& object, std::string_view key) {
  return as_signed(member(object, key));
}
inline auto number_at(const Json& object, std::string_view key) {
  return as_number(member(object, key));
}

}  // namespace orvel
