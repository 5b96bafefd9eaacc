/*
 * Binds the pages' update commands to the functions that carry them out. The state query is
 * registered in place, while checks, installs and rollbacks are registered as tasks. The handlers
 * capture by reference, so the app, the updater and the running games must live as long as the
 * commands can be called.
 */
#include "updates/commands.h"

#include "updates/release_history.h"
#include "updates/update_check.h"
#include "updates/update_install.h"

namespace orvel {

void register_update_commands(Dispatcher& commands, AppHandle& app, LauncherUpdater& updater, RunningGames& games) {
  commands.in_place("update_state", [&] { return update_state(updater); });
  commands.task("update_check", [&] { return run_update_check(app, updater); });
  commands.task("update_resume", [&] { return update_resume(app, updater); });
  commands.task("update_skip", [&] { return dismiss_startup_update(app, updater); });
  commands.task("update_install", [&] { return install_ready_update(app, updater, games); });
  commands.task("update_history", [&] { return update_history(app); });
  commands.task("update_rollback", {"version"},
                [&](std::string version) { return rollback_to_release(app, version, games, updater); });
}

}  // namespace orvel
