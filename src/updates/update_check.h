// One update pass: ask the feed, and keep a newer release's package once its signature holds.
#pragma once

#include "updates/updater_state.h"

namespace orvel {

// Never fails, and never waits for another pass.
UpdaterState run_update_check(const AppHandle& app, LauncherUpdater& updater);

UpdaterState update_resume(const AppHandle& app, LauncherUpdater& updater);

}  // namespace orvel
