// What the record reader and writer need to know about a type. See json_record.h.
#pragma once

#include <concepts>
#include <optional>
#include <ranges>
#include <string_view>
#include <tuple>

namespace orvel {

// How a record's field differs from the plain rule: always written; required, unless it is a std::optional.
enum class Field {
  plain,
  // When missing, keeps the value of its initialiser. Null is still a mismatch.
  defaulted,
  // Defaulted, and left out when written while it is absent or empty.
  omit_empty,
};

namespace json_traits {

template <typename T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <typename T>
concept Map = std::ranges::range<T> && requires {
  typename T::mapped_type;
};

template <typename T>
concept Tuple = requires {
  std::tuple_size<T>::value;
};

template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
  enum_names(value);
};

}  // namespace json_traits

template <json_traits::NamedEnum Enum>
std::string_view enum_name(Enum value) {
  return enum_names(value)[static_cast<size_t>(value)];
}

template <json_traits::NamedEnum Enum>
std::optional<Enum> enum_from_name(std::string_view name) {
  const auto names = enum_names(Enum{});
  for (size_t index = 0; index < names.size(); ++index) {
    if (name == names[index]) return static_cast<Enum>(index);
  }
  return std::nullopt;
}

}  // namespace orvel
