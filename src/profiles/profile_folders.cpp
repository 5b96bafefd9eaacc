/*
 * Turns a profile name into folders below the game directory and creates what is missing.
 * instance_dir resolves the game directory and passes it to profile_subdir, which goes down one
 * component at a time and checks each level before the next; instance_mods_dir builds its whole
 * path in one go.
 */
#include "profiles/profile_folders.h"

#include "io/files.h"
#include "io/names.h"
#include "profiles/profile_name.h"
#include "profiles/version_id.h"
#include "settings/folders.h"

namespace orvel {

Path instance_dir(const AppHandle& app, std::string_view profile) {
  if (!is_valid_version_id(profile)) throw Error("Choose a valid profile.");
  const auto root = game_dir(app);
  create_folders(root);
  // Resolving the root first lets a linked game directory pass the is_real_folder test in
  // profile_subdir.
  return profile_subdir(canonical_path(root), Path("instances") / profile);
}

Path profile_subdir(const Path& root, const Path& relative) {
  if (!is_real_folder(root)) throw Error("The pack destination is no longer a regular folder.");
  auto folder = root;
  for (const auto& component : relative) {
    // What a trailing separator leaves.
    if (component.empty()) continue;
    if (!is_child_name(component.string())) throw Error("Invalid pack path.");
    folder /= component;
    // A level that is already there is left alone and judged by the check below, before anything
    // is created inside it.
    if (!path_taken(folder)) create_folders(folder);
    if (!is_real_folder(folder)) throw Error("A pack directory points outside the game profile or is not a folder.");
  }
  return folder;
}

Path instance_mods_dir(const AppHandle& app, std::string_view profile) {
  validate_profile_name(profile);
  const auto folder = game_dir(app) / "instances" / profile / "mods";
  with_context(fmt::format("Could not create mods folder {}", folder), [&] { create_folders(folder); });
  return folder;
}

}  // namespace orvel
