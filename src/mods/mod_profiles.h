// Named sets of one game profile's mods ("modpacks" on the pages), to switch between in one step.
#pragma once

#include "mods/mod_list.h"

namespace orvel {

ModProfiles mods_profiles(const AppHandle& app, std::string_view profile);

// Stores the given files, installed or not, under `name`.
ModProfiles mods_set_profile(const AppHandle& app, std::string_view profile, std::string_view name,
                             const std::vector<std::string>& files);
// Stores the mods that are on now.
ModProfiles mods_save_profile(const AppHandle& app, std::string_view profile, std::string_view name);

// Switches the set's mods on and all others off.
ModList mods_apply_profile(const AppHandle& app, std::string_view profile, const std::string& name);

ModProfiles mods_delete_profile(const AppHandle& app, std::string_view profile, const std::string& name);

}  // namespace orvel
