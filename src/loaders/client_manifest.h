// The maker's list of published client builds, which is never cached.
#pragma once

#include "loaders/client_builds.h"

namespace orvel {

// The test channels are asked for as `account_id`, the stable one as the active account; without any, anonymously.
ClientBuilds fetch_client_manifest(const AppHandle& app, std::string_view channel,
                                   const std::optional<std::string>& account_id);

// The Minecraft versions that have a build in the player's channel. Each answer is kept for the next command.
std::vector<std::string> orvel_client_versions(const AppHandle& app, const std::optional<std::string>& account_id);
// The last answer of `orvel_client_versions` in the player's channel, for when the maker's service is out of reach.
std::optional<std::vector<std::string>> orvel_client_versions_saved(const AppHandle& app);

}  // namespace orvel
