/*
 * Connects the pages' commands to the settings functions. The handlers hold `app` by reference, so
 * it must outlive their last call.
 */
#include "settings/commands.h"

#include "settings/folders.h"
#include "settings/settings.h"

namespace orvel {

void register_settings_commands(Dispatcher& commands, AppHandle& app) {
  commands.in_place("settings_get", [&] { return settings_get(app); });
  commands.in_place("settings_set", {"patch"}, [&](Json patch) { return settings_set(app, patch); });
  commands.in_place("open_game_directory", [&] { open_game_directory(app); });
}

}  // namespace orvel
