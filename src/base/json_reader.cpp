/*
 * Checks the kind of each JSON value, words the failures and finds the values for a record's
 * fields. A record asks Fields::next for its fields one after another; a null answer leaves the
 * field as it was. Fields::finish comes last and catches array elements that no field asked for.
 */
#include "base/json_reader.h"

namespace orvel {
namespace {

// A text is never quoted: it may be a token.
std::string describe(const Json& value) {
  // Must come first, because is_number is true for floating point values as well.
  if (value.is_number_float()) return fmt::format("floating point `{}`", value.dump());
  if (value.is_number()) return fmt::format("integer `{}`", value.dump());
  return value.type_name();
}

}  // namespace

void JsonReader::mismatch(std::string_view expected) const {
  throw Error("invalid type: {}, expected {}", describe(value_), expected);
}

void JsonReader::integer_mismatch(int64_t min, uint64_t max) const {
  mismatch(fmt::format("an integer from {} to {}", min, max));
}

const std::string& JsonReader::text() const {
  if (!value_.is_string()) mismatch("a string");
  return value_.get_ref<const std::string&>();
}

// Leaves the string in the document moved-from, so each place can be read only once this way.
std::string JsonReader::take_text() const {
  // Only `consuming` sets the flag, and it was handed a document that is not const.
  return std::move(const_cast<std::string&>(text()));
}

const Json::array_t& JsonReader::array() const {
  if (!value_.is_array()) mismatch("an array");
  return value_.get_ref<const Json::array_t&>();
}

const Json::object_t& JsonReader::object() const {
  if (!value_.is_object()) mismatch("an object");
  return value_.get_ref<const Json::object_t&>();
}

void JsonReader::expect_length(size_t length) const {
  if (array().size() != length) throw Error("invalid length {}, expected {} elements", array().size(), length);
}

std::string RecordShape::expectation() const {
  return fmt::format("struct {}", name);
}

JsonReader::Fields::Fields(const JsonReader& record, RecordShape (*shape)()) : record_(record), shape_(shape) {
  // Structured means an array or an object, so the other methods may take whatever is no array for
  // an object.
  if (!record.value_.is_structured()) record.mismatch(shape_().expectation());
}

void JsonReader::Fields::wrong_length() const {
  const auto shape = shape_();
  throw Error("invalid length {}, expected {} with {} element{}", record_.array().size(), shape.expectation(),
              shape.fields, shape.fields == 1 ? "" : "s");
}

const Json* JsonReader::Fields::next(std::string_view key, Field rule, bool is_optional) {
  const auto position = position_++;
  if (record_.value_.is_array()) {
    if (position < record_.array().size()) return &record_.array()[position];
    // `is_optional` has no say in arrays: a plain std::optional field past the end fails here,
    // though an object may lack it.
    if (rule == Field::plain) wrong_length();
    return nullptr;
  }

  const auto& object = record_.object();
  // The set knows objects by address. Moving the parsed document keeps those addresses, but in a
  // copy no repeated key would be found.
  if (record_.repeated_ && record_.repeated_->contains({&object, std::string(key)})) {
    throw Error("duplicate field `{}`", key);
  }
  if (const auto found = object.find(key); found != object.end()) return &found->second;
  if (rule == Field::plain && !is_optional) throw Error("missing field `{}`", key);
  return nullptr;
}

void JsonReader::Fields::finish() const {
  // By now `position_` is the number of fields asked for, so three elements for two fields fail.
  // Unknown keys of an object aren't reported here.
  if (record_.value_.is_array() && record_.array().size() > position_) wrong_length();
}

}  // namespace orvel
