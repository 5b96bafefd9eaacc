// Who the launcher is.
#pragma once

#include <string_view>

namespace orvel::config {

inline constexpr std::string_view PRODUCT_NAME = "Orvel Client";
inline constexpr std::string_view VERSION = "0.80.41";
inline constexpr std::string_view IDENTIFIER = "gg.orvel.launcher";
inline constexpr std::string_view EXECUTABLE_NAME = "orvel";

}  // namespace orvel::config
