// What the player does with installed mods. Allowed while a game runs: it has read its mods already.
#pragma once

#include "mods/mod_list.h"

namespace orvel {

ModList mods_toggle(const AppHandle& app, std::string_view profile, std::string_view file, bool enabled);

// Moves the jar to the trash and forgets its source. Mod profiles keep its name.
ModList mods_remove(const AppHandle& app, std::string_view profile, std::string_view file);

// Shows the mods folder in the file manager.
void mods_folder(AppHandle& app, std::string_view profile);

}  // namespace orvel
