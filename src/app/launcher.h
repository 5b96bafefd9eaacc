// The whole launcher without its window: the managed objects, the commands and the background work.
#pragma once

#include "app/this_installation.h"
#include "bridge/dispatcher.h"
#include "downloads/download_state.h"
#include "io/staging_journal.h"
#include "launch/launch_context.h"
#include "logs/game_logs.h"
#include "media/media.h"
#include "playtime/play_session.h"
#include "profiles/running_games.h"
#include "shell/after_launch.h"
#include "shell/deep_links.h"
#include "social/presence.h"
#include "social/realtime.h"
#include "updates/updater_state.h"

namespace orvel {

class Launcher {
 public:
  Launcher(KnownFolders folders, Desktop desktop, Clock& clock, PageLink::Sender send_to_pages);

  AppHandle& app() { return app_; }
  Dispatcher& commands() { return commands_; }
  PendingLink& pending_link() { return pending_link_; }
  const LauncherUpdater& updater() const { return updater_; }

  // Starts the work that runs for as long as the launcher does.
  void start();

  // Gives the background work a moment to stop, runs `last_step`, then ends the process. Running games go on.
  [[noreturn]] void exit(int code, const std::function<void()>& last_step = {});

 private:
  void register_commands();
  LaunchDesktop launch_desktop();
  void start_leftover_sweep();

  AppHandle app_;
  StagingJournal staging_journal_;
  LauncherUpdater updater_{.installed = this_installation()};
  PendingLink pending_link_;
  RunningGames games_;
  DownloadState downloads_;
  Media media_{app_};
  RecentGameLog recent_log_;
  PlaytimeLock playtime_lock_;
  Presence presence_{app_.clock};
  Realtime realtime_;
  AfterLaunchWindow after_launch_{app_, games_};
  Dispatcher commands_{app_};
};

}  // namespace orvel
