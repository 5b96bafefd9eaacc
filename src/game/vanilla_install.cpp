/*
 * Runs an install as a fixed chain: find the release, take the version's turn, mark the folder,
 * fetch the metadata, download the files, unpack the natives, lay out the assets, provide Java and
 * remove the marker. Steps hand their results on as values, and a failure leaves the chain as an
 * exception. The marker file is what outlasts such a failure and tells later runs that a first
 * install never finished.
 */
#include "game/vanilla_install.h"

#include "downloads/downloads.h"
#include "game/catalogue.h"
#include "game/game_assets.h"
#include "game/log_config.h"
#include "game/metadata.h"
#include "game/natives.h"
#include "game/runtime.h"
#include "io/files.h"
#include "settings/folders.h"

namespace orvel {
namespace {

constexpr std::string_view NO_VERSION_FOLDER = "Could not create the Minecraft instance directory";

MojangVersion find_release(const Path& root, std::string_view version, const Clock& clock, std::stop_token stop) {
  const auto releases = fetch_releases(root, clock, stop);
  const auto release = std::ranges::find(releases, version, &MojangVersion::id);
  if (release == releases.end()) throw Error("Minecraft release {} is not in the official manifest.", version);
  return *release;
}

// A repair that fails leaves the version as playable as it was, so only a first install is marked.
void mark_first_install(const VersionFiles& files) {
  // A marker from a failed first install makes `is_installed` false, so the next attempt counts as
  // a first install again, not as a repair.
  if (files.is_installed()) return;
  with_context(NO_VERSION_FOLDER, [&] {
    create_folders(files.folder());
    replace_file(files.unfinished_marker(), "");
  });
}

VersionMetadata fetch_version_metadata(const MojangVersion& release, const VersionFiles& files, const Clock& clock,
                                       std::stop_token stop) {
  auto metadata = fetch_cached_metadata<VersionMetadata>(
      {.url = release.url, .path = files.metadata(), .sha1 = release.sha1}, clock, stop);
  // The digest is optional, so this may be the only test that the document belongs to the release.
  // It also keeps the folders the same: `files` was built from the requested version, while
  // `install_game_files` builds its own from `metadata.id`.
  if (metadata.id != release.id) throw Error("The downloaded Minecraft metadata did not match the selected release.");
  return metadata;
}

// Answers how many files were fetched.
uint64_t install_game_files(AppHandle& app, DownloadState& downloads, const Path& root, const VersionMetadata& metadata,
                            std::stop_token stop) {
  const VersionFiles files(root, metadata.id);
  with_context(NO_VERSION_FOLDER, [&] { create_folders(files.folder() / "mods"); });

  auto [items, natives] = resolve_version_libraries(metadata.libraries, root / "libraries", game_host());
  auto client = metadata.downloads.client;
  // The client jar goes through the same helper as the libraries, with the version's folder as
  // base, so its path is the bare file name. For 1.20.1 that is "1.20.1.jar", the name that
  // `is_installed` looks for.
  client.path = files.jar().filename().string();
  library_download_item(files.folder(), items, client);
  const GameAssets assets(root / "assets", metadata.asset_index, app.clock, stop);
  // Asset files join the libraries and the client in `items`, so one batch covers them together
  // and `downloaded` counts across them.
  assets.add_download_items(items);
  if (const auto logging = client_logging(metadata)) items.push_back(log_config_download_item(root, *logging));

  check_not_cancelled(stop);
  const auto downloaded = download_batch(app, downloads, "Downloading Minecraft files", items);
  // Has to follow the batch, which puts the jars to be unpacked in place. The same holds for the
  // asset copies below.
  replace_version_natives(app, files, natives);
  assets.lay_out_virtual_copies(app.clock);
  return downloaded;
}

}  // namespace

VanillaInstallResult install_vanilla_release(AppHandle& app, DownloadState& downloads, std::string_view version) {
  // Refuses a bad name before a folder is created or a request is sent.
  check_release_id(version);
  const InstallStop stop(downloads, app.quitting());
  const auto root = game_dir(app);
  with_context("Could not create the Minecraft directory", [&] { create_folders(root); });
  const auto release = find_release(root, version, app.clock, stop.token());

  const VersionFiles files(root, version);
  // Held from before the look at `is_installed`, so a second install of this version waits and
  // does not judge a half-written folder.
  const auto turn = downloads.turns.take(files.folder(), stop.token());
  emit_installer_progress(app, "Reading version", 0, 1);
  // Must precede the metadata, whose cache file is one of the two that `is_installed` looks for.
  // Without the marker, a version with its ".json" and ".jar" would count as installed while
  // libraries or assets were still missing.
  mark_first_install(files);
  const auto metadata = fetch_version_metadata(release, files, app.clock, stop.token());
  const auto downloaded = install_game_files(app, downloads, root, metadata, stop.token());

  check_not_cancelled(stop.token());
  // Kept as the metadata states it, since `java_for_game` does its own rounding: for 16 the result
  // says 16, although the managed runtime is Java 17.
  const auto java_major = metadata.java_version ? metadata.java_version->major_version : DEFAULT_JAVA_MAJOR;
  auto java_path = java_for_game(app, downloads, java_major);

  // Comes after the Java runtime, so a failure there still leaves a first install marked. It must
  // also precede the result below, where `is_installed` looks for the marker.
  with_context("Could not finish the Minecraft installation", [&] { remove_entry(files.unfinished_marker()); });
  emit_installer_progress(app, "Minecraft base installed", 1, 1);
  return {.version = release.id,
          .installed = files.is_installed(),
          .java_major = java_major,
          .java_path = std::move(java_path),
          .downloaded = downloaded};
}

}  // namespace orvel
