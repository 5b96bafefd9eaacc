/*
 * Ties the launcher's shared state, commands and background work together. The constructor hands
 * the command groups references to the same members, so that a launch, a download and a removal
 * all consult one set of running games and downloads. start then begins the background work, and
 * exit is the way out, which ends the process without unwinding anything.
 */
#include "app/launcher.h"

#include <cstdio>
#include <cstdlib>

#include "accounts/commands.h"
#include "accounts/store_changes.h"
#include "app/commands.h"
#include "bridge/window_commands.h"
#include "content/commands.h"
#include "content/thumbnail_sweep.h"
#include "diagnostics/commands.h"
#include "downloads/commands.h"
#include "game/commands.h"
#include "launch/commands.h"
#include "launch/game_switch.h"
#include "launch/launch_context.h"
#include "loaders/commands.h"
#include "logs/commands.h"
#include "maintenance/commands.h"
#include "maintenance/hand_over.h"
#include "media/commands.h"
#include "mods/commands.h"
#include "mods/modpacks/commands.h"
#include "mods/modrinth/commands.h"
#include "playtime/commands.h"
#include "servers/commands.h"
#include "settings/commands.h"
#include "settings/folders.h"
#include "shell/commands.h"
#include "shell/jump_list.h"
#include "shell/tray.h"
#include "shell/window_watch.h"
#include "social/commands.h"
#include "social/presence_loop.h"
#include "updates/commands.h"
#include "updates/update_tasks.h"

namespace orvel {
namespace {

// The longest that exit lets the background work take to stop; a task that needs longer is cut off
// with the process.
constexpr Duration EXIT_PATIENCE = 2s;
// Staged files of builds that did not name their maker count as left behind once they are that old.
constexpr std::chrono::milliseconds UNOWNED_STAGED_AGE = 1h;

}  // namespace

// app_ is declared first and so is built first, which the journal's path and the initialisers of
// media_, presence_, after_launch_ and commands_ rely on. Moving it down in the class would hand
// them an object that doesn't exist yet. The commands are registered in the body, once every
// member is there.
Launcher::Launcher(KnownFolders folders, Desktop desktop, Clock& clock, PageLink::Sender send_to_pages)
    : app_{.folders = std::move(folders),
           .desktop = desktop,
           .clock = clock,
           .pages = PageLink(std::move(send_to_pages))},
      staging_journal_(app_data_dir(app_) / "staging-folders.json") {
  register_commands();
}

void Launcher::register_commands() {
  register_app_commands(commands_, app_);
  register_window_commands(commands_, app_.desktop.window);
  register_shell_commands(commands_, app_, pending_link_);
  register_settings_commands(commands_, app_);
  register_maintenance_commands(commands_, app_, games_);
  register_account_commands(commands_, app_);
  register_download_commands(commands_, downloads_);
  register_mod_commands(commands_, app_, games_);
  register_modrinth_commands(commands_, app_, downloads_, games_);
  register_modpack_commands(commands_, app_, games_);
  register_media_commands(commands_, app_, media_);
  register_launch_commands(
      commands_, {app_, games_, downloads_, recent_log_, playtime_lock_, presence_, media_, launch_desktop()});
  register_content_commands(commands_, app_, downloads_, games_);
  register_playtime_commands(commands_, app_);
  register_log_commands(commands_, app_, recent_log_);
  register_update_commands(commands_, app_, updater_, games_);
  register_diagnostics_commands(commands_, app_);
  register_server_commands(commands_, app_);
  register_social_commands(commands_, app_, presence_, realtime_);
  register_game_commands(commands_, app_, downloads_, games_);
  register_loader_commands(commands_, app_, downloads_);
}

LaunchDesktop Launcher::launch_desktop() {
  return {
      .put_window_away = [this](uint32_t pid,
                                std::string_view setting) { after_launch_.apply_after_launch(pid, setting); },
      .bring_window_back = [this] { after_launch_.restore_after_last_game(); },
      .game_ended =
          [this] {
            refresh_tray_menu(app_, pending_link_);
            update_jump_list(app_);
          },
  };
}

void Launcher::start() {
  start_leftover_sweep();
  sweep_thumbnails_later(app_);
  app_.tasks.spawn("Discord presence failed", [this](std::stop_token stop) { presence_task(app_, presence_, stop); });
  init_launcher_updater(app_, updater_, games_);
  remove_leftover_switch_channels(app_);
  start_shortcut_migration(app_);
  update_jump_list(app_);
  start_tray(app_, pending_link_);
  start_window_watch(app_, games_);
}

// What a sudden end of an earlier launcher left where it staged its writes, and the copies of the account store.
void Launcher::start_leftover_sweep() {
  // Set before the sweep is spawned and, as start calls this function first, before its other
  // background work begins.
  watch_staging(&staging_journal_);
  app_.tasks.spawn("Could not remove what an earlier launcher left behind", [this](std::stop_token) {
    // The limit is a moment on the wall clock, one hour back: at 10,000,000 ms it is 6,400,000 ms.
    staging_journal_.sweep(app_.clock.unix_ms() - UNOWNED_STAGED_AGE.count());
    remove_orphaned_store_copies(app_);
  });
}

void Launcher::exit(int code, const std::function<void()>& last_step) {
  app_.tasks.stop(EXIT_PATIENCE);
  // The default is an empty function, and calling one would throw.
  if (last_step) last_step();
  // No destructors: a task that waits for the player may still be using the managed objects.
  std::fflush(nullptr);
  // Ends the process without a promise to write out open streams, which is why the flush stands
  // right before it.
  std::_Exit(code);
}

}  // namespace orvel
