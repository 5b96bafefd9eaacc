/*
 * Polls the window's state twice a second in a background task, emits an event to the pages when
 * visibility changes, and trims memory once on entering the state of hidden with a game running.
 * The task holds references to the app and the games, so both must outlive it.
 */
#include "shell/window_watch.h"

#include "settings/settings.h"

namespace orvel {
namespace {

constexpr Duration WATCH_INTERVAL = 500ms;

bool frees_memory_while_playing(const AppHandle& app) {
  const auto settings = attempt([&] { return settings_get(app); });
  return settings && bool_at(*settings, "freeWhilePlaying").value_or(true);
}

void watch_main_window(AppHandle& app, const RunningGames& games, std::stop_token stop) {
  std::optional<bool> announced;
  bool may_rest = false;
  bool resting = false;
  do {
    if (const bool visible = desktop_visible(app); announced != visible) {
      app.emit("orvel-window-visible", visible);
      announced = visible;
      // Decided only when visibility changes, so a setting edited while the window is hidden
      // counts from the next time it hides. Running games are asked for on every pass.
      may_rest = !visible && frees_memory_while_playing(app);
    }
    const bool was_resting = std::exchange(resting, may_rest && any_game_running(games));
    if (resting && !was_resting) app.desktop.window.trim_memory();
  } while (app.clock.sleep(WATCH_INTERVAL, stop));
}

}  // namespace

bool desktop_visible(const AppHandle& app) {
  const auto state = app.desktop.window.state();
  return state.visible && !state.minimized;
}

void start_window_watch(AppHandle& app, const RunningGames& games) {
  app.tasks.spawn("Could not watch the window", [&](std::stop_token stop) { watch_main_window(app, games, stop); });
}

}  // namespace orvel
