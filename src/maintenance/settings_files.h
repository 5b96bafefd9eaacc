// The settings' native dialogs. Each waits for the player, and answers nothing when the dialog is cancelled.
#pragma once

#include "settings/settings.h"

namespace orvel {

// Merges a settings file into the settings. What could run a program or receive a sign-in needs the player's consent.
std::optional<Settings> settings_import_file(AppHandle& app);
std::optional<Path> settings_export_file(AppHandle& app);

struct PickedJava {
  Path path;
  // The whole line, as the runtime prints it.
  std::string version;

  void fields(auto& field) {
    field("path", path);
    field("version", version);
  }
};

// Neither changes a setting.
std::optional<Path> settings_pick_game_dir(AppHandle& app);
std::optional<PickedJava> settings_pick_java(AppHandle& app);

}  // namespace orvel
