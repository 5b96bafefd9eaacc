// Which of a profile's mods have another version on Modrinth.
#pragma once

#include <vector>

#include "bridge/app_handle.h"

namespace orvel {

struct ModUpdate {
  // The base name.
  std::string file;
  std::string project;

  void fields(auto& field) {
    field("file", file);
    field("project", project);
  }
};

// A mod that cannot be checked is logged and left out.
std::vector<ModUpdate> mods_updates(const AppHandle& app, std::string_view profile);

}  // namespace orvel
