// The settings with which somebody else's file could run a program, choose the mods that the game loads, or collect
// the player's tokens.
#pragma once

#include "settings/settings.h"

namespace orvel {

struct ImportReview {
  // A line for each sensitive value that is neither the stored one nor the default, also inside launch profiles.
  std::vector<std::string> changes;
  // The patch without those changes.
  Json harmless_patch;
};

ImportReview review_import(const Json& patch, const Settings& stored);

}  // namespace orvel
