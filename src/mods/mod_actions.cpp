/*
 * Switches, removes and shows the installed mods of a profile. Toggling and removing change the
 * folder first and then list it again, so the page gets the state after the change. A failure is
 * thrown before any list is made.
 */
#include "mods/mod_actions.h"

#include "io/files.h"
#include "mods/mod_switch.h"
#include "platform/trash.h"
#include "profiles/profile_folders.h"

namespace orvel {

ModList mods_toggle(const AppHandle& app, std::string_view profile, std::string_view file, bool enabled) {
  set_mod_enabled(instance_mods_dir(app, profile), file, enabled);
  return list_mods(app, profile);
}

ModList mods_remove(const AppHandle& app, std::string_view profile, std::string_view file) {
  const auto mods_dir = profile_subdir(instance_dir(app, profile), "mods");
  const auto jar = named_mod_path(mods_dir, file);
  // The source is erased only after the move has succeeded, since a failed move throws past that
  // line.
  update_mod_profiles(mods_dir, [&](ModsFile& contents) {
    const auto info = entry_metadata(jar);
    if (!info || !info->is_file()) throw Error("Choose a regular mod file to move to the trash.");
    with_context(fmt::format("Could not move mod {} to the trash", file), [&] { move_to_trash(app.folders, jar); });
    // Sources are kept under the name without the disabled suffix, so a disabled jar finds its
    // entry too.
    contents.sources.erase(std::string(strip_disabled_suffix(file)));
  });
  return list_mods(app, profile);
}

void mods_folder(AppHandle& app, std::string_view profile) {
  const auto mods_dir = instance_mods_dir(app, profile);
  with_context("Could not open mods folder", [&] { app.desktop.opener.open_path(mods_dir); });
}

}  // namespace orvel
