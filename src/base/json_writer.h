// Writes values as JSON text, records in the order of their fields. See json_record.h.
#pragma once

#include <string>
#include <variant>

#include "base/json.h"
#include "base/json_traits.h"
#include "base/path.h"
#include "base/secret.h"

namespace orvel {

// Builds one JSON text by appending to a string as values are handed in. `write` picks a form by
// type at compile time and calls itself for the parts, while a record's `fields` or a `write_json`
// member calls back through `operator()` for its members. Commas and indents come from the shared
// `has_items_` and `depth_`, so `open`, `start_item` and `close` must stay in step. `take` moves
// the text out and comes last.
class JsonWriter {
 public:
  // Pretty: two spaces a level, and no line break at the end.
  explicit JsonWriter(bool pretty) : pretty_(pretty) {}

  std::string take() { return std::move(text_); }

  template <typename T>
  void write(const T& value);

  // For a `write_json` member: `out.object([&] { out("action", "play"); });`
  void object(auto write_members) {
    open('{');
    write_members();
    close('}');
  }

  // Text that is one JSON document already, checked and on one line, such as a JsonText: appended as it is.
  void write_checked(std::string_view json) { text_ += json; }

  template <typename T>
  void operator()(std::string_view key, const T& value, Field rule = Field::plain) {
    // Returning before `write_key` leaves no stray key or comma. A `Field::defaulted` one is
    // written even when it holds its default.
    if (rule == Field::omit_empty && is_empty(value)) return;
    write_key(key);
    write(value);
  }

 private:
  template <typename T>
  static bool is_empty(const T& value) {
    // An optional is judged by its presence, not its content: one that holds an empty text is
    // still written, as "".
    if constexpr (json_traits::Optional<T>) {
      return !value;
    } else if constexpr (requires { value.empty(); }) {
      return value.empty();
    } else {
      return false;
    }
  }

  void write_element(const auto& value) {
    start_item();
    write(value);
  }

  template <typename T>
  void write_record(const T& value) {
    // `fields` also serves the reader and so cannot be const; the writer only looks.
    object([&] { const_cast<T&>(value).fields(*this); });
  }

  void write_map(const auto& value) {
    object([&] {
      for (const auto& [key, item] : value)
        (*this)(key, item);
    });
  }

  void write_array(const auto& value) {
    open('[');
    for (const auto& item : value)
      write_element(item);
    close(']');
  }

  void write_tuple(const auto& value) {
    open('[');
    // The comma fold runs from left to right, so a pair of 1 and "a" becomes [1,"a"].
    std::apply([&](const auto&... items) { (write_element(items), ...); }, value);
    close(']');
  }

  void write_document(const Json& value);
  void write_text(std::string_view text);
  void write_float(double value);
  void write_key(std::string_view key);
  void open(char bracket);
  void close(char bracket);
  void start_item();
  void break_line();

  std::string text_;
  bool pretty_;
  size_t depth_ = 0;
  // One flag serves nested levels, since `close` sets it again for the parent: in {"a":[],"b":1}
  // the "[" clears it, and the "]" sets it so that "b" gets its comma.
  bool has_items_ = false;
};

template <typename T>
void JsonWriter::write(const T& value) {
  // The order of the branches matters, as a type may fit several. A bool is also integral and
  // would come out as 1; a std::string is also a range and would become an array; a Path is a
  // range of Paths, which would never end.
  if constexpr (requires { value.write_json(*this); }) {
    value.write_json(*this);
  } else if constexpr (requires(T & record) { record.fields(*this); }) {
    write_record(value);
  } else if constexpr (std::same_as<T, Json>) {
    write_document(value);
  } else if constexpr (std::same_as<T, std::nullptr_t> || std::same_as<T, std::monostate>) {
    text_ += "null";
  } else if constexpr (std::same_as<T, bool>) {
    text_ += value ? "true" : "false";
  } else if constexpr (std::integral<T>) {
    text_ += std::to_string(value);
  } else if constexpr (std::floating_point<T>) {
    write_float(value);
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    write_text(value);
  } else if constexpr (std::same_as<T, Path>) {
    write_text(value.string());
  } else if constexpr (std::same_as<T, Secret>) {
    write_text(value.reveal());
  } else if constexpr (json_traits::NamedEnum<T>) {
    write_text(enum_name(value));
  } else if constexpr (json_traits::Optional<T>) {
    value ? write(*value) : write(nullptr);
  } else if constexpr (requires { value.valueless_by_exception(); }) {
    std::visit([&](const auto& held) { write(held); }, value);
  } else if constexpr (json_traits::Map<T>) {
    write_map(value);
  } else if constexpr (std::ranges::range<T>) {
    write_array(value);
  } else {
    static_assert(json_traits::Tuple<T>, "Give the type a `fields` member; see json_record.h.");
    write_tuple(value);
  }
}

}  // namespace orvel
