/*
 * Installs a Fabric-style loader with two metadata requests followed by one batch of downloads.
 * The first request lists the loader versions for the Minecraft version, and one is chosen from
 * it. The second fetches that version's profile, whose libraries are resolved to paths and
 * addresses and then downloaded. FabricKind supplies the service address and the label, so both
 * kinds take the same path.
 */
#include "loaders/fabric_install.h"

#include "downloads/progress.h"
#include "loaders/library_install.h"
#include "loaders/loader_libraries.h"
#include "loaders/loader_metadata.h"
#include "loaders/profile_files.h"

namespace orvel {
namespace {

struct LoaderVersionDetails {
  std::string version;
  bool stable = false;

  void fields(auto& field) {
    field("version", version);
    field("stable", stable);
  }
};

struct LoaderVersion {
  LoaderVersionDetails loader;

  void fields(auto& field) { field("loader", loader); }
};

// The service lists the newest first.
std::string choose_loader_version(const std::vector<LoaderVersion>& listed, std::string_view minecraft_version) {
  // Has to come before the fallback to front(), which is undefined on an empty list.
  if (listed.empty()) throw Error("No stable loader is available for Minecraft {}.", minecraft_version);
  const auto stable = std::ranges::find_if(listed, [](const LoaderVersion& entry) { return entry.loader.stable; });
  // With 0.16.1 unstable ahead of 0.15.11 stable, 0.15.11 wins; if none is stable, the first entry
  // is taken.
  const auto& chosen = stable == listed.end() ? listed.front() : *stable;
  // The version becomes part of the profile address below.
  if (!is_valid_loader_version(chosen.loader.version)) throw Error("The loader metadata contains an invalid version.");
  return chosen.loader.version;
}

}  // namespace

LoaderInstallResult install_fabric_loader(AppHandle& app, DownloadState& downloads, const Path& game_dir,
                                          const VersionFiles& version, const FabricKind& kind) {
  const auto list_url = fmt::format("{}/v2/versions/loader/{}", kind.meta_base, version.id());
  const auto listed = fetch_loader_metadata<std::vector<LoaderVersion>>(list_url, app.clock, app.quitting());
  const auto loader_version = choose_loader_version(listed, version.id());
  const auto profile_url = fmt::format("{}/{}/profile/json", list_url, loader_version);
  const auto profile = fetch_loader_metadata<LoaderProfile>(profile_url, app.clock, app.quitting());

  const auto libraries = resolve_loader_libraries(game_dir, profile, kind.meta_base);
  const auto downloaded = install_loader_libraries(app, downloads, kind.progress_label, version, libraries);
  // Saved only once the libraries are in place, so a failed download leaves no newly written
  // profile.
  save_fabric_profile(version, profile);
  emit_installer_progress(app, "Loader profile installed", 1, 1);
  return {.loader = std::string(kind.loader),
          .version = loader_version,
          .profile_id = profile.id,
          .downloaded = downloaded};
}

}  // namespace orvel
