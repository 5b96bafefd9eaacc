// Puts the launcher's window away while the player is in a game, and brings it back after the last one.
#pragma once

#include "bridge/app_handle.h"
#include "profiles/running_games.h"

namespace orvel {

class AfterLaunchWindow {
 public:
  AfterLaunchWindow(AppHandle& app, const RunningGames& games) : app_(app), games_(games) {}

  // Acts on the setting `afterLaunch` a moment from now, unless the game has ended by then.
  void apply_after_launch(uint32_t pid, std::string_view setting);

  // A window that the player put away stays where it is.
  void restore_after_last_game();

 private:
  AppHandle& app_;
  const RunningGames& games_;
  // Held from looking at the games until the window is changed, so that an exit cannot slip in between.
  std::mutex mutex_;
  bool window_hidden_ = false;
};

}  // namespace orvel
