/*
 * Answers what the updater is doing without waiting for it, and passes new states to the pages.
 * Two locks divide the work: `mutex` covers the real state and may be held for a whole download,
 * `shown_mutex` covers the copy that the pages were told. Where both are held, `mutex` is taken
 * first.
 */
#include "updates/updater_state.h"

#include "settings/settings.h"

namespace orvel {
namespace {

constexpr std::string_view PAUSED_KEY = "updatesPaused";
constexpr std::string_view BETA_KEY = "betaUpdates";

}  // namespace

UpdaterState update_state(LauncherUpdater& updater) {
  // A thread that holds `mutex` must not call this: trying a `std::mutex` that it already owns is
  // undefined.
  if (const std::unique_lock lock(updater.mutex, std::try_to_lock); lock) return updater.last_state;
  // A page that opens during a download must see it, or it misses both its overlay and its failure.
  const std::scoped_lock shown(updater.shown_mutex);
  if (updater.shown.state == UpdatePhase::downloading) return updater.shown;
  return {.state = UpdatePhase::checking};
}

void send_updater_state(const AppHandle& app, LauncherUpdater& updater, const UpdaterState& state) {
  // Held across the emit, so that two senders cannot leave `shown` at odds with the last event.
  const std::scoped_lock shown(updater.shown_mutex);
  updater.shown = state;
  app.emit("orvel-updater-state", state);
}

void set_updater_state(const AppHandle& app, LauncherUpdater& updater, UpdaterState state) {
  updater.last_state = std::move(state);
  send_updater_state(app, updater, updater.last_state);
}

UpdaterState dismiss_startup_update(const AppHandle& app, LauncherUpdater& updater) {
  updater.startup = false;
  // This lock ends with the `if`, so `update_state` below can try it again.
  if (const std::unique_lock lock(updater.mutex, std::try_to_lock); lock && updater.last_state.startup == true) {
    updater.last_state.startup = false;
    send_updater_state(app, updater, updater.last_state);
  }
  {
    // A download under way goes on without the overlay.
    const std::scoped_lock shown(updater.shown_mutex);
    if (updater.shown.startup == true) updater.shown.startup = false;
  }
  return update_state(updater);
}

bool updates_paused(const AppHandle& app) {
  // A missing setting reads as not paused.
  return bool_at(settings_get(app), PAUSED_KEY) == true;
}

bool beta_updates(const AppHandle& app) {
  return bool_at(settings_get(app), BETA_KEY) == true;
}

void set_updates_paused(const AppHandle& app, bool paused) {
  settings_set(app, {{PAUSED_KEY, paused}});
}

}  // namespace orvel
