// What a Forge installer says about itself. Modern installers must be run; legacy ones only need unpacking.
#pragma once

#include "base/clock.h"
#include "loaders/loader_records.h"

namespace orvel {

struct ForgeInstallPlan {
  LoaderProfile profile;
  // Only of a legacy installer: the coordinate of the Forge library that was unpacked from it.
  std::optional<std::string> embedded_library;

  bool run_installer() const { return !embedded_library; }
};

// Also unpacks a legacy installer's library into the game directory.
ForgeInstallPlan read_forge_installer_profile(const Path& installer, const Path& game_dir, const Clock& clock);

}  // namespace orvel
