// Moving a checked download into a mods folder, in place of the older files of its project.
#pragma once

#include "mods/mods_file.h"

namespace orvel {

// Replaces a mod of the same name, on or off, the project's older files and every other switched-on jar of the mod
// `mod_id`, and records the source. `jar` must be on the folder's file system.
void place_modrinth_mod(const Path& mods_dir, const Path& jar, const ModSource& source, std::string_view mod_id);

// The base name under which a project is recorded, if that mod is still there, on or off.
std::optional<std::string> find_installed_project(const Path& mods_dir, std::string_view project);

}  // namespace orvel
