// What the fuzz targets share: the fuzzer's bytes as text, and the failures by which a reader refuses them.
#pragma once

#include <cstdint>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/error.h"

namespace orvel::fuzz {

inline std::string_view text_of(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Two inputs from one: before and after the first NUL.
inline std::pair<std::string_view, std::string_view> split_at_nul(std::string_view text) {
  const auto nul = text.find('\0');
  if (nul == std::string_view::npos) return {text, {}};
  return {text.substr(0, nul), text.substr(nul + 1)};
}

// Runs `read`. The player's sentence, or a bare cause from a low room, is how a reader refuses; any other exception
// escapes, and libFuzzer reports it with the input.
inline void refusing(auto read) {
  try {
    read();
  } catch (const Error&) {
  } catch (const std::system_error&) {
  }
}

}  // namespace orvel::fuzz
