// The first-run import. It never replaces anything, and an entry arrives whole or not at all.
#pragma once

#include "bridge/app_handle.h"
#include "profiles/running_games.h"

namespace orvel {

struct SetupImportResult {
  // Numbers of entries, by part.
  using Counts = std::map<std::string, uint64_t>;

  std::string version;
  Counts copied;
  // The profile has them already, or they have vanished.
  Counts skipped;
  std::optional<Counts> failed;

  void fields(auto& field) {
    field("version", version);
    field("copied", copied);
    field("skipped", skipped);
    field("failed", failed, Field::omit_empty);
  }
};

// Reports each entry through "setup:progress". One that cannot be copied does not stop the others.
SetupImportResult setup_import(AppHandle& app, RunningGames& games, const std::string& version,
                               const std::vector<std::string>& parts);

}  // namespace orvel
