// Who the launcher is.
#pragma once

#include <string_view>

namespace orvel::config {

inline constexpr std::string_view PRODUCT_NAME = "Orvel Client";
inline constexpr std::string_view VERSION = "0.80.41";
inline constexpr std::string_view IDENTIFIER = "gg.orvel.launcher";

}  // namespace orvel::config
