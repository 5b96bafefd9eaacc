/*
 * Binds the names that the pages call to the functions of the game module. Each name list gives
 * the arguments in the order of the lambda's parameters, so the two must change together.
 */
#include "game/commands.h"

#include "game/catalogue.h"
#include "game/vanilla_install.h"
#include "game/versions.h"

namespace orvel {

// The handlers capture `app`, `downloads` and `games` by reference, so all three must outlive
// every call through `commands`.
void register_game_commands(Dispatcher& commands, AppHandle& app, DownloadState& downloads, RunningGames& games) {
  commands.task("minecraft_versions", [&] { return minecraft_versions(app); });
  commands.in_place("minecraft_version_installed", {"version"},
                    [&](std::string version) { return minecraft_version_installed(app, version); });
  commands.task("install_vanilla", {"version"},
                [&](std::string version) { return install_vanilla_release(app, downloads, version); });
  commands.in_place("version_disk_size", {"version"},
                    [&](std::string version) { return version_disk_size(app, version); });
  commands.in_place("open_version_folder", {"version"},
                    [&](std::string version) { open_version_folder(app, version); });
  // `games` is passed along here alone, as removal is the one command that takes the running games
  // into account.
  commands.task("remove_version", {"version", "minecraftVersion", "withData"},
                [&](std::string version, std::string minecraft_version, bool with_data) {
                  return remove_version(app, games, version, minecraft_version, with_data);
                });
}

}  // namespace orvel
