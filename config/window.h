// The launcher's one window. Sizes are logical pixels.
#pragma once

#include <string_view>

namespace orvel::config {

inline constexpr int WINDOW_WIDTH = 1280;
inline constexpr int WINDOW_HEIGHT = 800;
inline constexpr int WINDOW_MIN_WIDTH = 1024;
inline constexpr int WINDOW_MIN_HEIGHT = 640;
// How the window is made. It has no system title bar: the pages draw their own, and the launcher moves and resizes
// the window by it and by its edges.
inline constexpr bool WINDOW_DECORATED = false;
inline constexpr bool WINDOW_RESIZABLE = true;
inline constexpr bool WINDOW_MAXIMIZABLE = true;
inline constexpr bool WINDOW_MINIMIZABLE = true;
inline constexpr bool WINDOW_CLOSABLE = true;
inline constexpr bool WINDOW_ALWAYS_ON_TOP = false;
// The launcher's one window, by the name that the pages know it by.
inline constexpr std::string_view WINDOW_LABEL = "main";
// The pages' own --bg, shown until they have painted.
inline constexpr std::string_view WINDOW_BACKGROUND = "#0b0b0d";

}  // namespace orvel::config
