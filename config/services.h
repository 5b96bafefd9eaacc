// Where the launcher finds the services it talks to.
#pragma once

#include <string_view>

namespace orvel::config {

inline constexpr std::string_view DEFAULT_API_BASE = "https://api.orvel.example";

}  // namespace orvel::config
