// The in-game client's HUD config: reading it for sharing, applying a shared layout, and undoing that.
#pragma once

#include "bridge/app_handle.h"
#include "content/hud_backups.h"
#include "profiles/running_games.h"

namespace orvel {

struct HudLayout {
  Json hud;
  // The rest of the config.
  Json settings;

  void fields(auto& field) {
    field("hud", hud);
    field("settings", settings);
  }
};

// Nothing until the profile has been played.
std::optional<HudLayout> layouts_read(const AppHandle& app, std::string_view version);

std::vector<HudBackup> layouts_backups(const AppHandle& app, std::string_view version);

// Backs the config up first.
void layouts_apply(const AppHandle& app, const RunningGames& games, std::string_view version, const Json& layout);

// Puts the newest backup back, byte for byte, and answers those that remain.
std::vector<HudBackup> layouts_undo(const AppHandle& app, const RunningGames& games, std::string_view version);

}  // namespace orvel
