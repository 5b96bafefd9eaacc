/*
 * Runs one update pass at a time and records its phases in the updater. `run_update_check` takes
 * the lock and turns errors into a state, while `check_and_download_update` goes from the feed to
 * a verified package in `updater.package`.
 */
#include "updates/update_check.h"

#include "config/updates.h"

namespace orvel {
namespace {

UpdaterState check_and_download_update(const AppHandle& app, LauncherUpdater& updater) {
  if (updates_paused(app)) return {.state = UpdatePhase::idle};
  const auto feed = parse_update_feed(beta_updates(app) ? config::BETA_UPDATE_FEED_URL : config::UPDATE_FEED_URL);
  updater.installed.require_self_update(app.folders);
  set_updater_state(app, updater, {.state = UpdatePhase::checking});

  const auto running = SemanticVersion::parse(updater.installed.version);
  // Strictly newer: 1.2.3 accepts 1.2.4 but not 1.2.3 again. A running version that cannot be
  // parsed is an empty optional, which compares below every version.
  const auto update = check_feed(app, updater.installed, feed, [&](const auto& version) { return version > running; });
  if (!update) return {.state = UpdatePhase::idle};

  const auto downloading = [&](uint32_t percent) -> UpdaterState {
    return {.state = UpdatePhase::downloading,
            .version = update->version,
            .percent = percent,
            .startup = updater.startup.load()};
  };
  set_updater_state(app, updater, downloading(0));
  // With no package in hand, any other is what a sudden end left.
  attempt([&] { remove_unfinished_packages(app); });
  // Assigned only after the signature check; an error leaves it empty, and the next pass starts
  // afresh.
  updater.package = download_update(app, updater.installed, *update,
                                    [&](uint32_t percent) { send_updater_state(app, updater, downloading(percent)); });
  return {.state = UpdatePhase::ready, .version = update->version, .startup = updater.startup.load()};
}

}  // namespace

UpdaterState run_update_check(const AppHandle& app, LauncherUpdater& updater) {
  const std::unique_lock lock(updater.mutex, std::try_to_lock);
  // `last_state` is not read here, since whoever holds the lock may be changing it.
  if (!lock) return {.state = UpdatePhase::checking};
  // A package in hand is kept, not fetched again. This also ensures that the clean-up during a
  // pass cannot remove it.
  if (updater.package) return updater.last_state;

  try {
    set_updater_state(app, updater, check_and_download_update(app, updater));
  } catch (const Error& failure) {
    set_updater_state(app, updater, {.state = UpdatePhase::error, .message = failure.what()});
  }
  return updater.last_state;
}

UpdaterState update_resume(const AppHandle& app, LauncherUpdater& updater) {
  // Comes first, because a pass that finds updates paused ends as idle.
  set_updates_paused(app, false);
  return run_update_check(app, updater);
}

}  // namespace orvel
