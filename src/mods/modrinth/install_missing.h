// Getting the mods that a profile lacks, by their mod ids: switched on when they are there, else from Modrinth.
#pragma once

#include "downloads/download_state.h"
#include "mods/mod_list.h"
#include "profiles/running_games.h"

namespace orvel {

struct MissingInstallResult {
  // The display names of the mods that are on now.
  std::vector<std::string> installed;
  // The ids that could not be had, in lower case.
  std::vector<std::string> missing;
  ModList mods;

  void fields(auto& field) {
    field("installed", installed);
    field("missing", missing);
    field("mods", mods);
  }
};

// Handles the first few well-formed ids and ignores the rest.
MissingInstallResult mods_install_missing(AppHandle& app, DownloadState& downloads, RunningGames& games,
                                          std::string_view profile, const std::vector<std::string>& ids);

}  // namespace orvel
