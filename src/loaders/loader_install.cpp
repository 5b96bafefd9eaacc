/*
 * Checks a request to add a loader and hands it to the matching installer. The release id and
 * loader name are checked before any path is built, and the vanilla version must already be
 * installed.
 */
#include "loaders/loader_install.h"

#include "base/text.h"
#include "io/files.h"
#include "loaders/fabric_install.h"
#include "loaders/forge_install.h"
#include "loaders/profile_files.h"
#include "settings/folders.h"

namespace orvel {

LoaderInstallResult install_loader(AppHandle& app, DownloadState& downloads, std::string_view version,
                                   std::string_view loader) {
  check_release_id(version);
  if (!is_one_of(loader, std::array{FORGE_LOADER, FABRIC_LOADER, LEGACY_FABRIC_LOADER})) throw unsupported_loader();
  const auto root = game_dir(app);
  const VersionFiles files(root, version);
  if (!files.is_installed()) throw Error("Install the vanilla Minecraft version before adding a loader.");

  if (loader == FORGE_LOADER) return install_forge(app, downloads, root, files);
  // Only the two Fabric names can reach this line, so anything but FABRIC_LOADER means
  // LEGACY_FABRIC.
  return install_fabric_loader(app, downloads, root, files, loader == FABRIC_LOADER ? FABRIC : LEGACY_FABRIC);
}

// Looks only for the profile file; its contents and the libraries are not checked.
bool loader_profile_installed(const AppHandle& app, std::string_view version, std::string_view loader) {
  return is_file(loader_profile_path(VersionFiles(game_dir(app), version), loader));
}

}  // namespace orvel
