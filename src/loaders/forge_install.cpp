/*
 * Installs the promoted Forge build through a temporary folder inside the version's own folder.
 * The installer is downloaded there and read, and what it says decides the rest: a modern one is
 * run as a Java program, while a legacy one has its libraries downloaded here. Both ways end by
 * saving the profile and removing the folder. A failure on the way throws and skips those last
 * steps.
 */
#include "loaders/forge_install.h"

#include "config/services.h"
#include "downloads/progress.h"
#include "game/runtime.h"
#include "io/files.h"
#include "loaders/forge_install_plan.h"
#include "loaders/forge_installer_download.h"
#include "loaders/forge_installer_run.h"
#include "loaders/forge_versions.h"
#include "loaders/library_install.h"
#include "loaders/loader_libraries.h"
#include "loaders/loader_metadata.h"
#include "loaders/profile_files.h"

namespace orvel {
namespace {

std::string promoted_build(const AppHandle& app, std::string_view version) {
  const auto build = choose_forge_build(fetch_forge_promotions(app.clock, app.quitting()), version);
  if (!build) throw Error("Forge is not available for Minecraft {} yet.", version);
  // The build goes into the installer's address and file name, and choose_forge_build does not
  // check it.
  if (!is_valid_loader_version(*build)) throw Error("Forge metadata contains an invalid build version.");
  return *build;
}

// Falls back to DEFAULT_JAVA_MAJOR when the metadata gives no majorVersion, but a file that cannot
// be read or parsed stops the install.
uint32_t vanilla_java_major(const VersionFiles& version) {
  const auto text =
      with_context("Could not read vanilla Minecraft metadata", [&] { return read_file(version.metadata()); });
  const auto metadata = with_context("Could not parse vanilla Minecraft metadata", [&] { return parse_json(text); });
  return static_cast<uint32_t>(
      unsigned_at(member(metadata, "javaVersion"), "majorVersion").value_or(DEFAULT_JAVA_MAJOR));
}

}  // namespace

LoaderInstallResult install_forge(AppHandle& app, DownloadState& downloads, const Path& game_dir,
                                  const VersionFiles& version) {
  const auto build = promoted_build(app, version.id());
  const auto working_folder = version.folder() / "forge-installer";
  const InstallStop stop(downloads, app.quitting());
  // Installs that share this working folder take turns, since each one replaces and finally
  // deletes what is in it. The turn is held until the function returns.
  const auto turn = downloads.turns.take(working_folder, stop.token());
  with_context("Could not create Forge installer directory", [&] { create_folders(working_folder); });

  const auto installer = download_forge_installer(app, downloads, working_folder, version.id(), build);
  // The installer is never kept, so fetching it again must not make a repair report a file that was missing.
  uint64_t downloaded = read_installed_forge_build(version) == build ? 0 : 1;

  const auto plan = read_forge_installer_profile(installer, game_dir, app.clock);
  const auto java_major = vanilla_java_major(version);
  if (plan.run_installer()) {
    run_forge_installer(app, java_for_game(app, downloads, java_major), installer, game_dir);
  } else {
    // The embedded library was already unpacked by read_forge_installer_profile, so it is passed
    // as the one to skip.
    const auto libraries =
        resolve_loader_libraries(game_dir, plan.profile, config::MOJANG_LIBRARIES_BASE, plan.embedded_library);
    downloaded += install_loader_libraries(app, downloads, "Downloading Forge libraries", version, libraries);
  }

  // Comes after read_installed_forge_build above, which has to see the earlier install and not
  // this one.
  save_forge_profile(version, build, plan.profile);
  with_context("Could not clean up Forge installer files", [&] { remove_tree(working_folder); });
  emit_installer_progress(app, "Forge profile installed", 1, 1);
  return {
      .loader = std::string(FORGE_LOADER), .version = build, .profile_id = plan.profile.id, .downloaded = downloaded};
}

}  // namespace orvel
