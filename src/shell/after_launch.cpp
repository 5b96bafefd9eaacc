/*
 * Puts the window away a moment after a launch, and restores it once no game runs, if it was this
 * code that hid it.
 */
#include "shell/after_launch.h"

#include "shell/main_window.h"

namespace orvel {
namespace {

constexpr Duration AFTER_LAUNCH_DELAY = 1500ms;

std::optional<PutAway> after_launch_mode(std::string_view setting) {
  if (setting == "minimize") return PutAway::minimize;
  if (setting == "close") return PutAway::hide;
  return std::nullopt;
}

}  // namespace

void AfterLaunchWindow::apply_after_launch(uint32_t pid, std::string_view setting) {
  const auto mode = after_launch_mode(setting);
  if (!mode) return;
  app_.tasks.spawn("Could not put the window away", [this, pid, mode = *mode](std::stop_token stop) {
    if (!app_.clock.sleep(AFTER_LAUNCH_DELAY, stop)) return;
    const std::lock_guard lock(mutex_);
    // The game is looked up after the wait, since it may have ended meanwhile.
    if (games_.find(pid) && minimize_or_hide_main(app_, mode)) window_hidden_ = true;
  });
}

void AfterLaunchWindow::restore_after_last_game() {
  const std::lock_guard lock(mutex_);
  // The flag is cleared only when no game runs, so an earlier exit leaves it set for the last one.
  if (!any_game_running(games_) && std::exchange(window_hidden_, false)) restore_main_window(app_);
}

}  // namespace orvel
