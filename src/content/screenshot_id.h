// The pages' only handle on a screenshot: "<profile>/screenshots/<name>.png", its path below the instances folder.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

inline constexpr std::string_view SCREENSHOTS_FOLDER = "screenshots";
inline constexpr std::string_view PNG_SUFFIX = ".png";

std::string screenshot_id(std::string_view profile, std::string_view name);

// The canonical path of a file that certainly is a profile's screenshot: no link below the instances folder leads to
// it.
Path resolve_screenshot(const AppHandle& app, std::string_view id);

}  // namespace orvel
