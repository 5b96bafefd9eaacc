#include "platform/own_environment.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orvel {
namespace {

// Written only by `set_own_variable`, before any thread runs, and read afterwards.
std::vector<std::string> own_entries;

}  // namespace

void set_own_variable(std::string_view name, std::string_view value) {
  const std::string key(name);
  if (getenv(key.c_str()) != nullptr) return;
  const std::string text(value);
  if (setenv(key.c_str(), text.c_str(), 0) != 0) return;
  own_entries.push_back(fmt::format("{}={}", key, text));
}

bool is_own_variable(std::string_view entry) {
  return std::ranges::find(own_entries, entry) != own_entries.end();
}

}  // namespace orvel
