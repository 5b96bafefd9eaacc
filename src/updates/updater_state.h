// What the update operations share, and the state that the pages see of them.
#pragma once

#include <atomic>
#include <mutex>

#include "updates/feed.h"

namespace orvel {

enum class UpdatePhase { idle, checking, downloading, ready, error };
constexpr auto enum_names(UpdatePhase) {
  return std::array{"idle", "checking", "downloading", "ready", "error"};
}

struct UpdaterState {
  UpdatePhase state = UpdatePhase::idle;
  std::optional<std::string> version;
  std::optional<uint32_t> percent;
  std::optional<bool> startup;
  std::optional<std::string> message;

  void fields(auto& field) {
    field("state", state);
    field("version", version, Field::omit_empty);
    field("percent", percent, Field::omit_empty);
    field("startup", startup, Field::omit_empty);
    field("message", message, Field::omit_empty);
  }
};

// How the launcher comes back once it has ended.
enum class Restart { none, shown, minimized };

struct LauncherUpdater {
  const Installation installed;

  // Held for a whole check, install or rollback, and taken before the lock of `RunningGames`. Guards the next two.
  std::mutex mutex;
  UpdaterState last_state;
  std::optional<VerifiedPackage> package;

  // What the pages were last told, which a download goes on telling while it holds the lock above.
  std::mutex shown_mutex;
  UpdaterState shown;

  // Set while the update in hand belongs to the start-up pass, which installs it unless the player declines.
  std::atomic<bool> startup = false;
  std::atomic<Restart> restart = Restart::none;
};

// Never waits: a busy updater reads as "checking", or as the download that keeps it busy.
UpdaterState update_state(LauncherUpdater& updater);

// Sends, and keeps what was sent for `update_state`.
void send_updater_state(const AppHandle& app, LauncherUpdater& updater, const UpdaterState& state);
// Stores and sends. The caller holds the updater's lock.
void set_updater_state(const AppHandle& app, LauncherUpdater& updater, UpdaterState state);

UpdaterState dismiss_startup_update(const AppHandle& app, LauncherUpdater& updater);

bool updates_paused(const AppHandle& app);
// Whether the player asked for releases before everyone else.
bool beta_updates(const AppHandle& app);
void set_updates_paused(const AppHandle& app, bool paused);

}  // namespace orvel
