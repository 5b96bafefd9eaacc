/*
 * Binds the names that the pages call to the functions that work on packs, worlds, layouts,
 * screenshots and shaders. Commands registered in place share the dispatcher's single lane, so
 * they run one after another, across all these groups. Tasks run beside that lane and beside each
 * other, so a page that needs a task's effect has to await its reply before the next call. The
 * bodies hold references to the app, the downloads and the games, which must outlive the last
 * call.
 */
#include "content/commands.h"

#include "content/hud_layouts.h"
#include "content/resource_packs.h"
#include "content/screenshot_sharing.h"
#include "content/screenshot_thumbnails.h"
#include "content/screenshots.h"
#include "content/shader_catalogue.h"
#include "content/shader_mods.h"
#include "content/world_backups.h"
#include "content/world_restore.h"

namespace orvel {
namespace {

using Text = const std::string&;

// `Text` parameters are decoded into strings that live only as long as the body runs, so a body
// that keeps one for later has to copy it.
void register_pack_commands(Dispatcher& commands, AppHandle& app) {
  commands.in_place("packs_list", {"version"}, [&](Text version) { return packs_list(app, version); });
  // The body returns nothing, so the page is answered with null once the call succeeds.
  commands.in_place("packs_folder", {"version"}, [&](Text version) { packs_folder(app, version); });
  commands.in_place("packs_remove", {"version", "file"},
                    [&](Text version, Text file) { return packs_remove(app, version, file); });
  // The list was decoded for this call alone and is moved on, which spares a copy of its contents.
  commands.in_place("packs_add_files", {"version", "files"}, [&](Text version, std::vector<IncomingContentFile> files) {
    return packs_add_files(app, version, std::move(files));
  });
}

void register_world_commands(Dispatcher& commands, AppHandle& app) {
  commands.in_place("worlds_list", {"version"}, [&](Text version) { return worlds_list(app, version); });
  commands.in_place("worlds_folder", {"version"}, [&](Text version) { worlds_folder(app, version); });
  commands.in_place("worlds_backups", {"version"}, [&](Text version) { return worlds_backups(app, version); });
  // Keys match parameters by position, not by name. Both are strings here, so swapping the two
  // keys would still compile and register, yet hand the folder over as the version.
  commands.in_place("worlds_backup", {"version", "folder"},
                    [&](Text version, Text folder) { return worlds_backup(app, version, folder); });
  commands.in_place("worlds_restore", {"version", "file"},
                    [&](Text version, Text file) { return worlds_restore(app, version, file); });
  commands.in_place("worlds_delete_backup", {"version", "file"},
                    [&](Text version, Text file) { return worlds_delete_backup(app, version, file); });
}

void register_layout_commands(Dispatcher& commands, AppHandle& app, RunningGames& games) {
  commands.in_place("layouts_read", {"version"}, [&](Text version) { return layouts_read(app, version); });
  commands.in_place("layouts_backups", {"version"}, [&](Text version) { return layouts_backups(app, version); });
  // Answers true only when layouts_apply returns; if it throws, the call is rejected instead. As a
  // task it has no order against layouts_read: a read sent right after it may still see the old
  // layout.
  commands.task("layouts_apply", {"version", "data"}, [&](Text version, const Json& layout) {
    layouts_apply(app, games, version, layout);
    return true;
  });
  commands.task("layouts_undo", {"version"}, [&](Text version) { return layouts_undo(app, games, version); });
}

void register_screenshot_commands(Dispatcher& commands, AppHandle& app) {
  commands.in_place("screenshots_list", [&] { return screenshots_list(app); });
  commands.in_place("screenshots_read", {"id"}, [&](Text id) { return screenshots_read(app, id); });
  commands.in_place("screenshots_show", {"id"}, [&](Text id) { screenshots_show(app, id); });
  commands.in_place("screenshots_delete", {"id"}, [&](Text id) { screenshots_delete(app, id); });
  commands.in_place("screenshots_rename", {"id", "name"},
                    [&](Text id, Text name) { return screenshots_rename(app, id, name); });
  // Several of these can run at once, also beside a delete or rename on the lane, so the picture
  // behind `id` may change or vanish meanwhile.
  commands.task("screenshots_thumbnail", {"id"}, [&](Text id) { return screenshots_thumbnail(app, id); });
  commands.task("screenshots_share", {"id"}, [&](Text id) { return screenshots_share(app, id); });
}

void register_shader_commands(Dispatcher& commands, AppHandle& app, DownloadState& downloads) {
  commands.in_place("shaders_status", {"version"}, [&](Text version) { return shaders_status(app, version); });
  // `pack` may be absent or null here, and the function then gets an empty optional;
  // shaders_remove below requires a name.
  commands.in_place("shaders_select", {"version", "pack"},
                    [&](Text version, std::optional<std::string> pack) { return shaders_select(app, version, pack); });
  commands.in_place("shaders_remove", {"version", "pack"},
                    [&](Text version, Text pack) { return shaders_remove(app, version, pack); });
  commands.in_place("shaders_disable", {"version"}, [&](Text version) { return shaders_disable(app, version); });
  // The three tasks that take `downloads` can overlap, so they may use that shared state at the
  // same time.
  commands.task("shaders_enable", {"version"}, [&](Text version) { return shaders_enable(app, downloads, version); });
  commands.task("shaders_auto_install", {"version"},
                [&](Text version) { shaders_auto_install(app, downloads, version); });
  commands.task("shaders_browse", {"query"}, [&](Text query) { return shaders_browse(app, query); });
  commands.task("shaders_install", {"version", "slug"},
                [&](Text version, Text slug) { return shaders_install(app, downloads, version, slug); });
}

}  // namespace

void register_content_commands(Dispatcher& commands, AppHandle& app, DownloadState& downloads, RunningGames& games) {
  register_pack_commands(commands, app);
  register_world_commands(commands, app);
  register_layout_commands(commands, app, games);
  register_screenshot_commands(commands, app);
  register_shader_commands(commands, app, downloads);
}

}  // namespace orvel
