// The last list of client versions that the maker's service gave, kept for when it cannot be reached. Without it a
// failed refresh would show every Orvel profile as a Fabric one.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

void save_client_versions(const AppHandle& app, std::string_view channel, const std::vector<std::string>& versions);

// The list last saved for the channel. Nothing when none was, or when the file is damaged.
std::optional<std::vector<std::string>> saved_client_versions(const AppHandle& app, std::string_view channel);

}  // namespace orvel
