// What a game is told through its environment. Every variable is set under the product's name and its former name.
#pragma once

#include <map>

#include "accounts/session.h"
#include "launch/game_switch.h"

namespace orvel {

using Environment = std::map<std::string, std::string>;

// Mods learn where the maker's API is, and only the Orvel client gets a token. A vanilla game learns nothing.
Environment game_environment(std::string_view loader, const LaunchCredentials& credentials);

void add_media_variables(Environment& environment, const Path& media_dir);
void add_switch_variables(Environment& environment, const SwitchChannel& channel, const AccountList& accounts);

}  // namespace orvel
