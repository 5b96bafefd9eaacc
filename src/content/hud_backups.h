// The copies of a HUD config from before each applied layout, in "layout-backups" beside it.
#pragma once

#include <string>
#include <vector>

#include "base/path.h"

namespace orvel {

struct HudBackup {
  // The file's name, "config-<at>.json".
  std::string id;
  // Milliseconds since 1970.
  uint64_t at = 0;

  void fields(auto& field) {
    field("id", id);
    field("at", at);
  }
};

Path hud_backup_dir(const Path& config);

// Newest first.
std::vector<HudBackup> list_hud_backups(const Path& config);

// Stores `bytes` as the newest backup, even when the clock was set back, and deletes all but the newest five.
void add_hud_backup(const Path& config, std::string_view bytes, uint64_t now_ms);

}  // namespace orvel
