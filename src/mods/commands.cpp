/*
 * Binds command names to the functions that work on mods. register_mod_commands is the one entry
 * point: it passes the dispatcher to three helpers, then adds the two launcher commands itself.
 * The handlers only forward their arguments and hand back what the called function returns. They
 * refer to `app` and `games` by reference, so both must outlive every call of a registered
 * command. Each list of names has the count and order of its handler's parameters, so the two must
 * change together.
 */
#include "mods/commands.h"

#include "mods/bisect/bisect.h"
#include "mods/launcher_import.h"
#include "mods/mod_actions.h"
#include "mods/mod_dependents.h"
#include "mods/mod_profiles.h"
#include "mods/mods_signature.h"
#include "mods/other_launchers.h"

namespace orvel {
namespace {

using Text = const std::string&;

void register_list_commands(Dispatcher& commands, AppHandle& app) {
  commands.in_place("mods_list", {"version"}, [&](Text version) { return list_mods(app, version); });
  commands.in_place("mods_toggle", {"version", "file", "enabled"},
                    [&](Text version, Text file, bool enabled) { return mods_toggle(app, version, file, enabled); });
  commands.in_place("mods_remove", {"version", "file"},
                    [&](Text version, Text file) { return mods_remove(app, version, file); });
  commands.in_place("mods_folder", {"version"}, [&](Text version) { mods_folder(app, version); });
  // Taken by value, unlike the other arguments, so that the list can be moved into mods_add_files
  // rather than copied.
  commands.in_place("mods_add_files", {"version", "files"}, [&](Text version, std::vector<IncomingModFile> files) {
    return mods_add_files(app, version, std::move(files));
  });
  // One ModsSignatures is made here, at registration, and shared by every later call, so what it
  // holds lasts between calls. The handler owns it through the shared pointer; a plain local
  // captured by reference would be gone once this function returns.
  commands.task("mods_signature", {"version"}, [&app, signatures = std::make_shared<ModsSignatures>()](Text version) {
    return signatures->of(app, version);
  });
  commands.task("mods_dependents", {"version", "file"},
                [&](Text version, Text file) { return mods_dependents(app, version, file); });
}

void register_mod_profile_commands(Dispatcher& commands, AppHandle& app) {
  commands.in_place("mods_profiles", {"version"}, [&](Text version) { return mods_profiles(app, version); });
  // The only command of this group that is given file names; the others work from the version, or
  // from the version and a name.
  commands.in_place("mods_set_profile", {"version", "name", "files"},
                    [&](Text version, Text name, std::vector<std::string> files) {
                      return mods_set_profile(app, version, name, files);
                    });
  commands.in_place("mods_save_profile", {"version", "name"},
                    [&](Text version, Text name) { return mods_save_profile(app, version, name); });
  commands.in_place("mods_apply_profile", {"version", "name"},
                    [&](Text version, Text name) { return mods_apply_profile(app, version, name); });
  commands.in_place("mods_delete_profile", {"version", "name"},
                    [&](Text version, Text name) { return mods_delete_profile(app, version, name); });
}

// Starting, answering and stopping also need the running games; asking for the status needs only
// `app`.
void register_bisect_commands(Dispatcher& commands, AppHandle& app, RunningGames& games) {
  commands.in_place("bisect_status", [&] { return bisect_status(app); });
  commands.task("bisect_start", {"version"}, [&](Text version) { return bisect_start(app, games, version); });
  commands.task("bisect_answer", {"crashed"}, [&](bool crashed) { return bisect_answer(app, games, crashed); });
  commands.task("bisect_stop", {"disable"}, [&](bool disable) { bisect_stop(app, games, disable); });
}

}  // namespace

void register_mod_commands(Dispatcher& commands, AppHandle& app, RunningGames& games) {
  register_list_commands(commands, app);
  register_mod_profile_commands(commands, app);
  register_bisect_commands(commands, app, games);
  // The page picks a `path` from this answer for mods_import_launcher, which looks it up in a
  // fresh list.
  commands.task("mods_launchers", [&] { return mods_launchers(app.folders); });
  commands.task("mods_import_launcher", {"version", "path"},
                [&](Text version, Path path) { return mods_import_launcher(app, games, version, path); });
}

}  // namespace orvel
