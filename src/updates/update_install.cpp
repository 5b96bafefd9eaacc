#include "updates/update_install.h"

#include "base/scope_exit.h"
#include "updates/minisign.h"
#include "updates/release_history.h"

namespace orvel {
namespace {

void install_and_quit(const AppHandle& app, LauncherUpdater& updater, const VerifiedPackage& package) {
  updater.installed.require_self_update(app.folders);
  verify_minisign_file(package.file.path(), package.update.signature, updater.installed.public_key);
  swap_executable(app, updater.installed.executable, package.file.path(), package.update.version);
  // A player who has put the window away does not want it in front again.
  updater.restart = app.desktop.window.state().visible ? Restart::shown : Restart::minimized;
  app.desktop.window.quit();
}

Update check_release_manifest(const AppHandle& app, const Installation& installed, std::string_view version) {
  const auto history = fetch_release_history(app);
  const auto release = std::ranges::find(history, version, &Release::version);
  if (release == history.end()) throw Error("That signed Tauri release is unavailable.");

  const auto update = check_feed(app, installed, parse_update_feed(release->manifest),
                                 [&](const SemanticVersion& announced) { return announced.text() == version; });
  if (!update) throw Error("The signed update manifest did not match the requested version.");
  return *update;
}

}  // namespace

bool install_ready_update(const AppHandle& app, LauncherUpdater& updater, RunningGames& games) {
  const std::lock_guard lock(updater.mutex);
  const auto no_game = refuse_while_running(games);
  if (!updater.package) throw Error("No verified update is ready.");
  // An install that waited for a rollback must not undo it in the moment before the launcher ends.
  if (updater.restart != Restart::none) return true;
  try {
    install_and_quit(app, updater, *updater.package);
  } catch (const Error& failure) {
    // A package that this system refused is no update, and the next check looks at the feed again. One that met a
    // full disk or a folder it cannot write stays ready for another try.
    if (!failure.code()) {
      updater.package.reset();
      set_updater_state(app, updater, {.state = UpdatePhase::error, .message = failure.what()});
    }
    throw;
  }
  return true;
}

bool rollback_to_release(const AppHandle& app, std::string_view version, RunningGames& games,
                         LauncherUpdater& updater) {
  const std::lock_guard lock(updater.mutex);
  updater.installed.require_self_update(app.folders);
  const auto package = download_update(app, updater.installed, check_release_manifest(app, updater.installed, version),
                                       [&](uint32_t percent) { app.emit("orvel-updater-rollback", percent); });
  const auto no_game = refuse_while_running(games);

  const bool was_paused = updates_paused(app);
  set_updates_paused(app, version != updater.installed.version);
  ScopeExit restore_pause([&] { attempt([&] { set_updates_paused(app, was_paused); }); });
  install_and_quit(app, updater, package);
  restore_pause.dismiss();
  return true;
}

}  // namespace orvel
