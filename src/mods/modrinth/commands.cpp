/*
 * Connects the names of the Modrinth commands to the functions that do the work, passing on the
 * launcher's shared state. The handlers hold `app`, `downloads` and `games` by reference, so these
 * must outlive the dispatcher's use of them.
 */
#include "mods/modrinth/commands.h"

#include "mods/modrinth/browse.h"
#include "mods/modrinth/identify.h"
#include "mods/modrinth/install.h"
#include "mods/modrinth/install_missing.h"
#include "mods/modrinth/updates.h"

namespace orvel {

void register_modrinth_commands(Dispatcher& commands, AppHandle& app, DownloadState& downloads, RunningGames& games) {
  using Text = const std::string&;
  // The names in braces stand in the order of the handler's parameters. The argument called
  // "version" is handed on as the profile.
  commands.task("mods_browse", {"version", "query", "category", "sort", "offset"},
                [&](Text version, Text query, Text category, Text sort, uint32_t offset) {
                  return mods_browse(app, version, query, category, sort, offset);
                });
  commands.task(
      "browse_resource_packs", {"version", "query", "offset"},
      [&](Text version, Text query, uint32_t offset) { return browse_resource_packs(app, version, query, offset); });
  // No expected mod id is passed, so this command may also update a mod that is already there.
  commands.task("mods_install", {"version", "project", "icon"},
                [&](Text version, Text project, std::optional<std::string> icon) {
                  return install_modrinth_mod(app, downloads, version, project, std::move(icon));
                });
  commands.task("mods_install_missing", {"version", "ids"}, [&](Text version, std::vector<std::string> ids) {
    return mods_install_missing(app, downloads, games, version, ids);
  });
  commands.task("mods_updates", {"version"}, [&](Text version) { return mods_updates(app, version); });
  commands.task("mods_identify", {"version"}, [&](Text version) { return mods_identify(app, games, version); });
}

}  // namespace orvel
