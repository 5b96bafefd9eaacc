/*
 * Binds command names to the functions that do the work, so that a call reaching the dispatcher
 * runs one of them with its named arguments as the lambda's parameters. The handlers hold no state
 * of their own: they pass on `app`, and for importing and cleaning also `games`.
 */
#include "maintenance/commands.h"

#include "maintenance/hand_over.h"
#include "maintenance/settings_files.h"
#include "maintenance/setup_import.h"
#include "maintenance/setup_scan.h"
#include "maintenance/storage_clean.h"
#include "maintenance/storage_report.h"

namespace orvel {

// The lambdas capture `app` and `games` by reference, so both must outlive the registered
// commands.
void register_maintenance_commands(Dispatcher& commands, AppHandle& app, RunningGames& games) {
  commands.task("settings_import_file", [&] { return settings_import_file(app); });
  commands.task("settings_export_file", [&] { return settings_export_file(app); });
  commands.task("settings_pick_game_dir", [&] { return settings_pick_game_dir(app); });
  commands.task("settings_pick_java", [&] { return settings_pick_java(app); });
  commands.in_place("launcher_ready", {"accounts"}, [&](uint32_t accounts) { launcher_ready(app, accounts); });
  commands.in_place("take_electron_storage", [&] { return take_electron_storage(app); });
  commands.task("setup_scan", {"version"},
                [&](std::optional<std::string> version) { return setup_scan(app, version); });
  commands.task("setup_import", {"version", "parts"}, [&](std::string version, std::vector<std::string> parts) {
    return setup_import(app, games, version, parts);
  });
  commands.task("storage_report", [&] { return storage_report(app); });
  commands.task("storage_clean", [&] { return storage_clean(app, games); });
}

}  // namespace orvel
