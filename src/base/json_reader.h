// Reads JSON values into types, strictly. See json_record.h.
#pragma once

#include <limits>
#include <string>

#include "base/error.h"
#include "base/json.h"
#include "base/json_traits.h"
#include "base/secret.h"
#include "base/type_name.h"

namespace orvel {

// A place in a document. It owns nothing.
class JsonReader {
 public:
  // Keeps a reference and a pointer, so the document and the set must outlive the reader.
  explicit JsonReader(const Json& value, const RepeatedKeys* repeated = nullptr) : value_(value), repeated_(repeated) {}

  // Moves texts out of `value` instead of copying them, for a document that is read once and then dropped, such as a
  // call that carries whole files.
  static JsonReader consuming(Json& value) {
    JsonReader reader(value);
    reader.consuming_ = true;
    return reader;
  }

  const Json& value() const { return value_; }

  template <typename T>
  T read() const;

  // Fails with "invalid type: <what is here>, expected <expected>".
  [[noreturn]] void mismatch(std::string_view expected) const;

 private:
  class Fields;

  // Readers for nested values must be made here: one built directly would lose the repeated keys
  // and the consuming flag.
  JsonReader inner(const Json& value) const {
    JsonReader reader(value, repeated_);
    reader.consuming_ = consuming_;
    return reader;
  }
  const std::string& text() const;
  std::string take_text() const;
  const Json::array_t& array() const;
  const Json::object_t& object() const;
  void expect_length(size_t length) const;
  [[noreturn]] void integer_mismatch(int64_t min, uint64_t max) const;

  template <std::integral T>
  T read_integer() const {
    // The unsigned try covers values beyond int64_t, the signed one brings in negatives. For a
    // uint8_t, 300 and -1 pass neither and fail with "an integer from 0 to 255"; an int8_t gets
    // its -1 from the second line.
    if (const auto number = as_unsigned(value_); number && std::in_range<T>(*number)) return static_cast<T>(*number);
    if (const auto number = as_signed(value_); number && std::in_range<T>(*number)) return static_cast<T>(*number);
    integer_mismatch(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
  }

  template <typename T>
  T read_record() const;

  // Repeated keys aren't refused here as they are in records; the parser has already let the last
  // value win.
  template <typename T>
  T read_map() const {
    T items;
    for (const auto& [key, item] : object())
      items.emplace(key, inner(item).template read<typename T::mapped_type>());
    return items;
  }

  template <typename T>
  T read_list() const {
    // Inserting at the end works for sequences and for sets alike; a std::set silently drops equal
    // elements.
    T items;
    for (const auto& item : array())
      items.insert(items.end(), inner(item).template read<typename T::value_type>());
    return items;
  }

  template <typename T, size_t... Index>
  T read_tuple(std::index_sequence<Index...>) const {
    // Must come before the indexing below, which has no bounds check of its own.
    expect_length(sizeof...(Index));
    return {inner(array()[Index]).template read<std::tuple_element_t<Index, T>>()...};
  }

  const Json& value_;
  const RepeatedKeys* repeated_;
  bool consuming_ = false;
};

// What a record is called in the reader's texts, such as "struct AssetIndex", and how many fields it has.
struct RecordShape {
  std::string_view name;
  size_t fields = 0;

  std::string expectation() const;

  // Runs the record's own `fields` on a throwaway value with a visitor that only counts, so the
  // number can't drift from the declaration. T must be default-constructible.
  template <typename T>
  static RecordShape of() {
    size_t count = 0;
    auto counter = [&count](std::string_view, auto&, Field = Field::plain) { ++count; };
    T().fields(counter);
    return {type_name<T>(), count};
  }
};

// Fills a record's fields from an object, or by position from an array.
class JsonReader::Fields {
 public:
  // The shape is asked for only to word a fault.
  Fields(const JsonReader& record, RecordShape (*shape)());

  template <typename T>
  void operator()(std::string_view key, T& field, Field rule = Field::plain) {
    // Without a value the field keeps what the record's default gave it.
    if (const auto* found = next(key, rule, json_traits::Optional<T>)) field = record_.inner(*found).read<T>();
  }

  void finish() const;

 private:
  const Json* next(std::string_view key, Field rule, bool is_optional);
  [[noreturn]] void wrong_length() const;

  const JsonReader& record_;
  RecordShape (*shape_)();
  // Counts the fields asked for, so the order of calls in a record's `fields` is also the order of
  // elements in its array form.
  size_t position_ = 0;
};

template <typename T>
T JsonReader::read_record() const {
  // Value-initialised, so that fields the document leaves out hold defaults and not indeterminate
  // values.
  T record{};
  Fields fields(*this, &RecordShape::of<T>);
  record.fields(fields);
  fields.finish();
  return record;
}

// Chooses the branch at compile time, and the first match wins, so the order matters. A type's own
// read_json goes before everything else. bool stands before the integers because it is an integral
// type too, and strings and maps stand before the list at the end because they are also ranges.
template <typename T>
T JsonReader::read() const {
  if constexpr (requires { T::read_json(*this); }) {
    return T::read_json(*this);
  } else if constexpr (requires(T & record, Fields & fields) { record.fields(fields); }) {
    return read_record<T>();
  } else if constexpr (std::same_as<T, Json>) {
    return value_;
  } else if constexpr (std::same_as<T, bool>) {
    if (const auto flag = as_bool(value_)) return *flag;
    mismatch("a boolean");
  } else if constexpr (std::integral<T>) {
    return read_integer<T>();
  } else if constexpr (std::floating_point<T>) {
    // as_number takes integers as well, so 5 is fine for a double.
    if (const auto number = as_number(value_)) return static_cast<T>(*number);
    mismatch("a number");
  } else if constexpr (std::same_as<T, std::string>) {
    return consuming_ ? take_text() : text();
  } else if constexpr (std::same_as<T, Path> || std::same_as<T, Secret>) {
    // Built from a view, so the document keeps its text here even when the reader is consuming.
    return T(std::string_view(text()));
  } else if constexpr (json_traits::NamedEnum<T>) {
    if (const auto named = enum_from_name<T>(text())) return *named;
    throw Error("unknown variant `{}`, expected one of {}", text(), fmt::join(enum_names(T{}), ", "));
  } else if constexpr (json_traits::Optional<T>) {
    // An explicit null replaces a field's default with nothing, whereas a missing key leaves that
    // default in place.
    if (value_.is_null()) return std::nullopt;
    return T(std::in_place, read<typename T::value_type>());
  } else if constexpr (json_traits::Map<T>) {
    return read_map<T>();
  } else if constexpr (json_traits::Tuple<T>) {
    return read_tuple<T>(std::make_index_sequence<std::tuple_size_v<T>>());
  } else {
    static_assert(std::ranges::range<T>, "Give the type a `fields` member; see json_record.h.");
    return read_list<T>();
  }
}

}  // namespace orvel
