// Desktop shortcuts that start the launcher with a link. Both answer the new file, and never replace one.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

Path create_server_shortcut(const AppHandle& app, std::string_view name, std::string_view address);

// For either a version or a launch profile's id. A name that is taken gets a number.
Path launch_shortcut(const AppHandle& app, const std::optional<std::string>& version,
                     const std::optional<std::string>& profile);

}  // namespace orvel
