// The name that a type was declared with, without its namespaces, for texts that name a record.
#pragma once

#include <string_view>

namespace orvel {
namespace type_name_detail {

// The compiler writes the type into the function's own name: "... [with T = orvel::Name; ...]" or "[T = orvel::Name]".
constexpr std::string_view unqualified(std::string_view signature) {
  const auto start = signature.find("T = ") + 4;
  const auto full = signature.substr(start, signature.find_first_of(";]<", start) - start);
  const auto last = full.rfind("::");
  return last == std::string_view::npos ? full : full.substr(last + 2);
}

template <typename T>
constexpr std::string_view signature() {
  return __PRETTY_FUNCTION__;
}

}  // namespace type_name_detail

template <typename T>
constexpr std::string_view type_name() {
  return type_name_detail::unqualified(type_name_detail::signature<T>());
}

}  // namespace orvel
