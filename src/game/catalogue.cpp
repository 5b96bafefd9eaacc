/*
 * Lists releases from the version manifest, which is cached under the game folder, and tells which
 * are installed. The list looks only at the version's files, while the check of a single version
 * also requires its logging configuration.
 */
#include "game/catalogue.h"

#include "config/services.h"
#include "game/log_config.h"
#include "game/metadata.h"
#include "game/version_files.h"
#include "profiles/version_id.h"
#include "settings/folders.h"

namespace orvel {

std::vector<MojangVersion> fetch_releases(const Path& game_dir, const Clock& clock, std::stop_token stop) {
  const DownloadItem manifest{.url = fmt::format("{}/mc/game/version_manifest_v2.json", config::MOJANG_META_BASE),
                              .path = game_dir / "versions" / "version_manifest_v2.json"};
  auto versions = fetch_cached_metadata<MojangManifest>(manifest, clock, stop).versions;
  // An entry with an unusable id is dropped instead of failing the whole list. The ids that remain
  // go into file paths. The manifest's order is kept.
  std::erase_if(versions, [](const auto& entry) { return entry.type != "release" || !is_valid_version_id(entry.id); });
  return versions;
}

std::vector<MinecraftVersionEntry> minecraft_versions(const AppHandle& app) {
  const auto root = game_dir(app);
  std::vector<MinecraftVersionEntry> entries;
  for (const auto& release : fetch_releases(root, app.clock, app.quitting())) {
    entries.push_back({release.id, release.type, VersionFiles(root, release.id).is_installed()});
  }
  return entries;
}

bool minecraft_version_installed(const AppHandle& app, std::string_view version) {
  check_release_id(version);
  const auto root = game_dir(app);
  const VersionFiles files(root, version);
  // The metadata file is read only once the version's files are known to be installed.
  return files.is_installed() && log_config_in_place(root, files.metadata());
}

}  // namespace orvel
