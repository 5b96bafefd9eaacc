/*
 * Loads an asset index, lists its objects for download, and copies them out under their names when
 * the index asks for it. The constructor leaves valid, lower-case hashes in `contents_`, which the
 * other methods rely on to build paths. The copies are made from the store, so the listed items
 * must have been downloaded before they are laid out.
 */
#include "game/game_assets.h"

#include <set>

#include "base/text.h"
#include "config/services.h"
#include "downloads/downloads.h"
#include "game/manifest_paths.h"
#include "game/metadata.h"
#include "io/files.h"
#include "profiles/version_id.h"

namespace orvel {
namespace {

// The same on the server as in the store.
std::string object_location(const AssetObject& object) {
  // A hash that starts with "ab12" lies in the folder "ab" under its full name. `substr` relies on
  // the hash having been checked.
  return fmt::format("{}/{}", object.hash.substr(0, 2), object.hash);
}

}  // namespace

GameAssets::GameAssets(Path assets_dir, const AssetIndex& index, const Clock& clock, std::stop_token stop)
    : assets_dir_(std::move(assets_dir)), index_id_(index.id) {
  // The id becomes part of a file name and a folder name, so it is checked before either is built.
  if (!is_valid_version_id(index_id_)) throw Error(MINECRAFT_PATH_TEXTS.unsafe_path);
  const auto cache = assets_dir_ / "indexes" / (index_id_ + ".json");
  contents_ = fetch_cached_metadata<AssetIndexContents>(
      {.url = index.url, .path = cache, .size = index.size, .sha1 = index.sha1}, clock, stop);
  for (auto& [name, object] : contents_.objects) {
    if (!is_hex(object.hash, SHA1_HEX_DIGITS)) throw Error("Minecraft's asset index contains an invalid hash.");
    // One spelling for each hash, so that objects differing only in case share a file and count as
    // duplicates.
    object.hash = ascii_lower(object.hash);
  }
}

Path GameAssets::object_path(const AssetObject& object) const {
  return assets_dir_ / "objects" / object_location(object);
}

void GameAssets::add_download_items(std::vector<DownloadItem>& items) const {
  items.reserve(items.size() + contents_.objects.size());
  // The views point into `contents_`, which does not change while they are in use. Several names
  // may share a hash, and a second item for it would write the same file again.
  std::set<std::string_view> listed;
  for (const auto& [name, object] : contents_.objects) {
    if (!listed.insert(object.hash).second) continue;
    items.push_back({.url = repository_url(config::MOJANG_RESOURCES_BASE, object_location(object)),
                     .path = object_path(object),
                     .size = object.size,
                     .sha1 = object.hash});
  }
}

void GameAssets::lay_out_virtual_copies(const Clock& clock) const {
  if (!contents_.is_virtual && !contents_.map_to_resources) return;
  const auto root = assets_dir_ / "virtual" / index_id_;
  std::set<Path> swept;
  for (const auto& [name, object] : contents_.objects) {
    // The name comes from the index and may contain folders, so it is checked against `root`
    // before use.
    const auto target = checked_manifest_path(root, name);
    if (path_exists(target)) continue;
    const auto source = object_path(object);
    if (!is_file(source)) throw Error("A downloaded Minecraft asset is missing.");
    with_context("Could not create virtual asset directory", [&] { create_folders(target.parent_path()); });
    // Each folder is swept once, at the first copy into it, however many files follow. Folders
    // whose copies are all in place are not swept.
    if (swept.insert(target.parent_path()).second) remove_stale_staged_files(clock, target.parent_path());
    with_context("Could not prepare virtual Minecraft assets", [&] { copy_without_replacing(source, target); });
  }
}

}  // namespace orvel
