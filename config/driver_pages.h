// Where players get their graphics drivers.
#pragma once

#include <string_view>

namespace orvel::config {

inline constexpr std::string_view NVIDIA_DRIVER_PAGE = "https://www.nvidia.com/Download/index.aspx";
inline constexpr std::string_view AMD_DRIVER_PAGE = "https://www.amd.com/en/support/download/drivers.html";
inline constexpr std::string_view INTEL_DRIVER_PAGE = "https://www.intel.com/content/www/us/en/support/detect.html";
// For every other adapter: the drivers that come with the system.
inline constexpr std::string_view DRIVER_HELP_PAGE = "https://docs.mesa3d.org/systems.html";

}  // namespace orvel::config
