// The earlier game folders from which the first-run import takes, and what it finds in them.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

struct ImportItem {
  Path source;
  // Its place inside the profile.
  Path relative;
  // One of `SETUP_PART_ORDER`.
  std::string part;
};

inline constexpr std::array SETUP_PART_ORDER = {"worlds", "servers", "options", "screenshots", "resourcepacks", "mods"};

struct Importable {
  // The sources that hold anything, in order of precedence.
  std::vector<Path> sources;
  // Of two entries for the same place, only that of the earlier source.
  std::vector<ImportItem> items;
};

// Fails unless the version can name the profile that is imported into.
void check_setup_profile(std::string_view version);

// Only reads. Links, pipes and devices count as absent.
Importable find_importable(const AppHandle& app, std::string_view version);

}  // namespace orvel
