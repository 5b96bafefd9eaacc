/*
 * Works out where the launcher's data lies, preferring the present names and falling back to
 * former ones that are still on disk. `game_dir` reads the settings, and the settings find their
 * own files through `app_data_dir` and `shared_data_dir`, so those two must not read settings or
 * the calls would go round in circles.
 */
#include "settings/folders.h"

#include "io/files.h"
#include "io/names.h"
#include "settings/settings.h"

namespace orvel {
namespace {

// The former folder wins only when it alone exists. With both or neither on disk the answer is
// `current`.
Path current_or_former(const Path& current, const Path& former) {
  return !path_exists(current) && path_exists(former) ? former : current;
}

}  // namespace

Path game_dir(const AppHandle& app) {
  const Path chosen = text_at(settings_get(app), "gameDir").value_or("");
  // The previous build stored its default as if the player had chosen it.
  if (!chosen.empty() && !same_path(chosen, legacy_game_dir(app))) return chosen;
  return current_or_former(app.folders.roaming / ".orvel", legacy_game_dir(app));
}

Path shared_data_dir(const AppHandle& app) {
  return current_or_former(app.folders.roaming / "Orvel", app.folders.roaming / "Ulmar");
}

Path app_data_dir(const AppHandle& app) {
  return app.folders.app_data;
}

Path legacy_game_dir(const AppHandle& app) {
  return app.folders.roaming / ".ulmar";
}

void open_game_directory(AppHandle& app) {
  const auto folder = game_dir(app);
  // `game_dir` may name a folder that does not exist yet, so it is created before it is opened.
  with_context(fmt::format("Could not create game folder {}", folder), [&] { create_folders(folder); });
  with_context("Could not open game folder", [&] { app.desktop.opener.open_path(folder); });
}

}  // namespace orvel
