// The one exception type, and the few things that callers do with a failure.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "base/path.h"

namespace orvel {

// Holds a sentence for the player or, in the lowest rooms, a bare cause for the caller to put into one.
class Error : public std::runtime_error {
 public:
  explicit Error(std::string_view message) : runtime_error(std::string(message)) {}

  template <typename First, typename... Rest>
  Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
      : runtime_error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}

  // A failure that callers can tell from others with `is`.
  Error(std::error_code code, std::string_view message) : runtime_error(std::string(message)), code_(code) {}
  Error(std::errc code, std::string_view message) : Error(std::make_error_code(code), message) {}
  explicit Error(std::error_code code) : Error(code, code.message()) {}

  bool is(std::errc code) const { return code_ == code; }
  bool is_not_found() const { return is(std::errc::no_such_file_or_directory); }
  std::error_code code() const { return code_; }

 private:
  std::error_code code_;
};

// Writes one line to standard error.
void log_line(std::string_view line);

// Runs `step`; its failure becomes "<context>: <cause>".
template <typename Step>
decltype(auto) with_context(std::string_view context, Step&& step) {
  try {
    return step();
  } catch (const Error& cause) {
    throw Error(cause.code(), fmt::format("{}: {}", context, cause.what()));
  }
}

// Runs `step`; its failure becomes `sentence`, for causes that the player must not or need not see.
template <typename Step>
decltype(auto) or_fail(std::string_view sentence, Step&& step) {
  try {
    return step();
  } catch (const Error& cause) {
    throw Error(cause.code(), sentence);
  }
}

// Runs a step whose failure does not matter. Answers its value as an optional, or whether it worked if it has none.
template <typename Step>
auto attempt(Step&& step) {
  using Value = std::decay_t<decltype(step())>;
  using Result = std::conditional_t<std::is_void_v<Value>, bool, std::optional<Value>>;
  try {
    if constexpr (std::is_void_v<Value>) {
      step();
      return true;
    } else {
      return Result(step());
    }
  } catch (const Error&) {
    return Result{};
  }
}

// Runs background work: a failure is printed as "<context>: <cause>" and goes no further. Answers whether it worked.
template <typename Step>
bool log_failure(std::string_view context, Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& cause) {
    log_line(fmt::format("{}: {}", context, cause.what()));
    return false;
  }
}

}  // namespace orvel
