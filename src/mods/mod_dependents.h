// Which mods would stop working without a given one.
#pragma once

#include <vector>

#include "bridge/app_handle.h"

namespace orvel {

struct ModDependent {
  std::string file;
  std::string name;

  void fields(auto& field) {
    field("file", file);
    field("name", name);
  }
};

// The enabled mods that require `file`, directly or through others. Each comes after a mod that it requires.
std::vector<ModDependent> mods_dependents(const AppHandle& app, std::string_view profile, std::string_view file);

}  // namespace orvel
