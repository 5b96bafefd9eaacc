// The launcher's one window. Sizes are logical pixels.
#pragma once

#include <string_view>

namespace orvel::config {

inline constexpr int WINDOW_WIDTH = 1280;
inline constexpr int WINDOW_HEIGHT = 800;
inline constexpr int WINDOW_MIN_WIDTH = 1024;
inline constexpr int WINDOW_MIN_HEIGHT = 640;
// The pages' own --bg, shown until they have painted.
inline constexpr std::string_view WINDOW_BACKGROUND = "#0b0b0d";

}  // namespace orvel::config
