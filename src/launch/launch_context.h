// The managed objects that a launch and the watch over its game work with. All of them outlive both.
#pragma once

#include "downloads/download_state.h"
#include "shell/after_launch.h"
#include "logs/game_logs.h"
#include "media/media.h"
#include "playtime/play_session.h"
#include "shell/deep_links.h"
#include "social/presence.h"

namespace orvel {

struct LaunchContext {
  AppHandle& app;
  RunningGames& games;
  DownloadState& downloads;
  AfterLaunchWindow& window;
  RecentGameLog& recent_log;
  PlaytimeLock& playtime_lock;
  Presence& presence;
  Media& media;
  PendingLink& pending_link;
};

}  // namespace orvel
