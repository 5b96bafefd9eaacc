// Where the Orvel client lies in a profile, and which profiles have it.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

Path client_jar_path(const Path& profile_dir);

// Sorted by name.
std::vector<std::string> orvel_client_installed_versions(const AppHandle& app);

}  // namespace orvel
