// The maker's list of mods that may not be installed.
#pragma once

#include "bridge/app_handle.h"
#include "mods/mod_fit.h"

namespace orvel {

// Asks the service every time, and fails when it cannot say: nothing from outside is installed unchecked.
BlockedMods fetch_mod_policy(const AppHandle& app);

// The policy, asked for when a first mod needs it and then kept for the rest of one action, so that an action that
// turns out to have no mod to check needs no service.
class ModPolicyOnDemand {
 public:
  explicit ModPolicyOnDemand(const AppHandle& app) : app_(app) {}

  const BlockedMods& blocked();

 private:
  const AppHandle& app_;
  std::optional<BlockedMods> blocked_;
};

}  // namespace orvel
