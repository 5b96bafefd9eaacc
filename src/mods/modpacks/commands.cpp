/*
 * Binds the modpack commands to the functions that run them, passing the arguments in the order
 * they are named. The handlers refer to `app` and `games` without owning them, so both must
 * outlive the handlers.
 */
#include "mods/modpacks/commands.h"

#include "mods/modpacks/pack_export.h"
#include "mods/modpacks/pack_import.h"
#include "mods/modpacks/resource_pack_install.h"

namespace orvel {

void register_modpack_commands(Dispatcher& commands, AppHandle& app, RunningGames& games) {
  using Text = const std::string&;
  commands.task("import_mrpack", {"version"}, [&](Text version) { return run_mrpack_import(app, games, version); });
  commands.task("export_mrpack", {"version"}, [&](Text version) { return run_mrpack_export(app, games, version); });
  commands.task("install_resource_pack", {"version", "project"},
                [&](Text version, Text project) { return install_resource_pack(app, games, version, project); });
}

}  // namespace orvel
