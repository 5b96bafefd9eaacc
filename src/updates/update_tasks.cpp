/*
 * Runs the updater in two background tasks: one checks shortly after the start, installs what it
 * finds and then waits for quiet spells, the other repeats the check every ten minutes. They share
 * the updater, through whose state the first task learns what the second one found. A sleep that
 * answers false means that a stop was requested, and both loops end on it.
 */
#include "updates/update_tasks.h"

#include "updates/update_check.h"
#include "updates/update_install.h"

namespace orvel {
namespace {

constexpr Duration FIRST_CHECK_DELAY = 300ms;
constexpr Duration TIME_TO_DECLINE = 1500ms;
constexpr Duration CHECK_INTERVAL = 10min;
constexpr Duration IDLE_TICK = 1min;
constexpr int IDLE_TICKS_BEFORE_INSTALL = 3;

// Unreadable settings may hold a pause.
bool may_update(const AppHandle& app) {
  return attempt([&] { return updates_paused(app); }) == false;
}

bool can_install_unnoticed(const AppHandle& app, LauncherUpdater& updater, const RunningGames& games) {
  return may_update(app) && update_state(updater).state == UpdatePhase::ready && !any_game_running(games) &&
         !app.desktop.window.state().visible;
}

void try_install(const AppHandle& app, LauncherUpdater& updater, RunningGames& games) {
  log_failure("Could not install the update", [&] { install_ready_update(app, updater, games); });
}

void updater_startup_task(const AppHandle& app, LauncherUpdater& updater, RunningGames& games, std::stop_token stop) {
  if (!app.clock.sleep(FIRST_CHECK_DELAY, stop)) return;
  run_update_check(app, updater);
  // The exchange claims the start-up pass: if `dismiss_startup_update` cleared the flag during the
  // 1.5 seconds, it answers false and the update is left to `install_when_idle`.
  if (!app.clock.sleep(TIME_TO_DECLINE, stop) || !updater.startup.exchange(false)) return;
  // "Checking" is a pass that the pages started; the install waits for it.
  const auto found = update_state(updater).state;
  const bool has_update = found == UpdatePhase::ready || found == UpdatePhase::checking;
  if (has_update && may_update(app)) try_install(app, updater, games);
  dismiss_startup_update(app, updater);
}

void install_when_idle(const AppHandle& app, LauncherUpdater& updater, RunningGames& games, std::stop_token stop) {
  int idle_ticks = 0;
  while (app.clock.sleep(IDLE_TICK, stop)) {
    // The good minutes must follow one another: good, good, bad, good counts 1, 2, 0, 1, and
    // nothing is installed.
    idle_ticks = can_install_unnoticed(app, updater, games) ? idle_ticks + 1 : 0;
    if (idle_ticks < IDLE_TICKS_BEFORE_INSTALL) continue;
    try_install(app, updater, games);
    // After a failed try, three more good ticks must pass before the next.
    idle_ticks = 0;
  }
}

void updater_periodic_task(const AppHandle& app, LauncherUpdater& updater, std::stop_token stop) {
  while (app.clock.sleep(CHECK_INTERVAL, stop))
    run_update_check(app, updater);
}

}  // namespace

void init_launcher_updater(AppHandle& app, LauncherUpdater& updater, RunningGames& games) {
  if (!updater.installed.has_key() || updater.installed.updated_by_system(app.folders)) return;
  // Set before the task starts, whose exchange must find true to install.
  updater.startup = true;
  app.tasks.spawn("The updater failed", [&](std::stop_token stop) {
    updater_startup_task(app, updater, games, stop);
    install_when_idle(app, updater, games, stop);
  });
  app.tasks.spawn("The update checks failed", [&](std::stop_token stop) { updater_periodic_task(app, updater, stop); });
}

}  // namespace orvel
