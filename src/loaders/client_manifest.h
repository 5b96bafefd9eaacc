// The maker's list of published client builds, which is never cached.
#pragma once

#include "loaders/client_builds.h"

namespace orvel {

// The test channels are asked for as `account_id`, the stable one as the active account; without any, anonymously.
ClientBuilds fetch_client_manifest(const AppHandle& app, std::string_view channel,
                                   const std::optional<std::string>& account_id);

// The Minecraft versions that have a build in the player's channel.
std::vector<std::string> orvel_client_versions(const AppHandle& app, const std::optional<std::string>& account_id);

}  // namespace orvel
