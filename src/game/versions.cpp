/*
 * Measures, opens and removes an installed version, which lies in two places under the game
 * folder: a profile in `instances`, and game files in `versions` that several profiles of one
 * release can share. Each entry point checks the ids it is given before building a path from them.
 * Removal deals with the profile first and takes the shared files only when no other profile of
 * the release is left.
 */
#include "game/versions.h"

#include "base/text.h"
#include "game/version_files.h"
#include "io/files.h"
#include "profiles/client_files.h"
#include "settings/folders.h"

namespace orvel {
namespace {

constexpr size_t MAX_MEASURED_ENTRIES = 20'000;

// `entries_left` is one budget for the whole walk, so a folder gets only what those before it
// left. Links use up an entry but are neither followed nor counted, which keeps a link back to a
// parent from looping.
uint64_t dir_size(const Path& folder, size_t& entries_left) {
  const auto entries = with_context(fmt::format("Could not read version data directory {}", folder),
                                    [&] { return list_folder(folder); });
  uint64_t size = 0;
  for (const auto& entry : entries) {
    if (entries_left == 0) break;
    --entries_left;
    if (entry.info.is_link()) continue;
    size += entry.info.is_folder() ? dir_size(entry.path, entries_left) : entry.info.size;
  }
  return size;
}

// For `1.20`, the name `1.20-forge` leaves `-forge` and matches, while `1.20.1` leaves `.1` and
// does not.
bool is_version_variant(std::string_view name, std::string_view minecraft_version) {
  const auto suffix = strip_prefix(name, minecraft_version);
  return suffix == "" || suffix == "-fabric" || suffix == "-forge";
}

void remove_client_build(const Path& profile) {
  const auto mods = profile / "mods";
  for (const auto& file : {mods / CLIENT_JAR, mods / FORMER_CLIENT_JAR, profile / CLIENT_INSTALL_RECORD,
                           profile / FORMER_CLIENT_INSTALL_RECORD}) {
    with_context(fmt::format("Could not remove {}", file), [&] { remove_entry(file); });
  }
}

// Skips `version` itself, whose folder is still there after a removal that keeps the data.
bool has_other_profile(const Path& instances, std::string_view version, std::string_view minecraft_version) {
  const auto profiles = with_context(fmt::format("Could not inspect game instances at {}", instances),
                                     [&] { return list_folder(instances); });
  return std::ranges::any_of(profiles, [&](const FolderEntry& profile) {
    return profile.name != version && is_version_variant(profile.name, minecraft_version);
  });
}

}  // namespace

uint64_t version_disk_size(const AppHandle& app, std::string_view version) {
  check_release_id(version);
  const auto root = game_dir(app);
  auto entries_left = MAX_MEASURED_ENTRIES;
  // `1.20-forge` is measured as `versions/1.20` plus `instances/1.20-forge`; the second walk gets
  // only the entries that the first left over.
  const auto shared = dir_size(root / "versions" / strip_suffix(version, "-forge").value_or(version), entries_left);
  return shared + dir_size(root / "instances" / version, entries_left);
}

void open_version_folder(AppHandle& app, std::string_view version) {
  check_release_id(version);
  const auto profile = game_dir(app) / "instances" / version;
  with_context(fmt::format("Could not create version folder {}", profile), [&] { create_folders(profile); });
  with_context("Could not open version folder", [&] { app.desktop.opener.open_path(profile); });
}

RemoveVersionResult remove_version(const AppHandle& app, const RunningGames& games, std::string_view version,
                                   std::string_view minecraft_version, bool with_data) {
  check_release_id(version);
  check_release_id(minecraft_version);
  if (any_game_running(games)) throw Error("Close the game first.");

  const auto root = game_dir(app);
  const auto profile = root / "instances" / version;
  if (with_data) {
    with_context(fmt::format("Could not remove version data at {}", profile), [&] { remove_tree(profile); });
  } else {
    remove_client_build(profile);
  }
  // Comes after the removal above, so a failure there leaves the shared files in place. Removing
  // `1.20-fabric` while `1.20` remains stops here.
  if (has_other_profile(profile.parent_path(), version, minecraft_version)) return {.removed_game_files = false};

  const auto shared = VersionFiles(root, minecraft_version).folder();
  with_context(fmt::format("Could not remove Minecraft files at {}", shared), [&] { remove_tree(shared); });
  return {.removed_game_files = true};
}

}  // namespace orvel
