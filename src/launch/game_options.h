// Seeds an old version's options.txt with the player's graphics profile. All other lines stay as the game wrote them.
#pragma once

#include "settings/settings.h"

namespace orvel {

// Does that for the loaders and versions that take graphics profiles, and then strikes the version off the list.
void apply_graphics_profile(const AppHandle& app, const Path& profile_dir, std::string_view version,
                            std::string_view loader, const Settings& settings);

}  // namespace orvel
