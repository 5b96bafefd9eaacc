// Turning a backup, ours or one zipped elsewhere, into a new world. No existing world is ever written to.
#pragma once

#include "content/worlds.h"

namespace orvel {

struct WorldRestoreResult {
  // The new world's folder.
  std::string restored_as;
  std::vector<WorldEntry> worlds;

  void fields(auto& field) {
    field("restoredAs", restored_as);
    field("worlds", worlds);
  }
};

WorldRestoreResult worlds_restore(const AppHandle& app, std::string_view version, std::string_view file);

}  // namespace orvel
