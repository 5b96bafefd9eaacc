// The managed objects that a launch and the watch over its game work with. All of them outlive both.
#pragma once

#include <functional>

#include "downloads/download_state.h"
#include "logs/game_logs.h"
#include "media/media.h"
#include "playtime/play_session.h"
#include "profiles/running_games.h"
#include "social/presence.h"

namespace orvel {

// What a launch asks of the desktop around the games. `app/` wires the shell's window, tray and jump list, so that a
// launch knows none of them.
struct LaunchDesktop {
  // Once a game has started: puts the window away as the setting `afterLaunch` says.
  std::function<void(uint32_t pid, std::string_view after_launch)> put_window_away;
  // As soon as a game has ended: brings back a window that a start put away, once no game runs.
  std::function<void()> bring_window_back;
  // Once a game's end is recorded, its log and its play time: what the tray and the jump list offer again.
  std::function<void()> game_ended;
};

struct LaunchContext {
  AppHandle& app;
  RunningGames& games;
  DownloadState& downloads;
  RecentGameLog& recent_log;
  PlaytimeLock& playtime_lock;
  Presence& presence;
  Media& media;
  LaunchDesktop desktop;
};

}  // namespace orvel
