// A profile's single-player worlds.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

struct WorldEntry {
  std::string folder;
  // As the game shows it; the folder's name when that cannot be read.
  std::string name;
  uint64_t last_played = 0;
  // Too low for a world that is unreadable or has too many files.
  uint64_t size = 0;

  void fields(auto& field) {
    field("folder", folder);
    field("name", name);
    field("lastPlayed", last_played);
    field("size", size);
  }
};

bool is_world_folder(const Path& folder);

// The one played last comes first.
std::vector<WorldEntry> worlds_list(const AppHandle& app, std::string_view version);

// Shows the saves in the file manager.
void worlds_folder(AppHandle& app, std::string_view version);

}  // namespace orvel
