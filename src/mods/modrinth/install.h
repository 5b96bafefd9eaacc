// Installing a mod from Modrinth together with the mods that it requires.
#pragma once

#include "downloads/download_state.h"
#include "mods/mod_list.h"

namespace orvel {

struct ModInstallResult {
  // The display names of the mods that were downloaded.
  std::vector<std::string> installed;
  // Their files, and those of the dependencies that were there already.
  std::vector<std::string> files;
  ModList mods;

  void fields(auto& field) {
    field("installed", installed);
    field("files", files);
    field("mods", mods);
  }
};

// `project` is an id or a slug; installing it again updates it. With `expected_id`, its jar must declare that mod id
// and may replace no file. Projects that were completed before a failure stay installed. Allowed while a game runs.
ModInstallResult install_modrinth_mod(AppHandle& app, DownloadState& downloads, std::string_view profile,
                                      std::string_view project, std::optional<std::string> icon = {},
                                      std::optional<std::string> expected_id = {});

}  // namespace orvel
