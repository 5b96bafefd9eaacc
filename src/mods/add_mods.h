// Adding the jars that the player drops on the Mods page.
#pragma once

#include "mods/incoming_file.h"
#include "mods/mod_list.h"

namespace orvel {

using IncomingModFile = IncomingFile;

struct ModAddResult {
  // File names, in the order in which they came.
  std::vector<std::string> added;
  std::vector<std::string> rejected;
  ModList mods;

  void fields(auto& field) {
    field("added", added);
    field("rejected", rejected);
    field("mods", mods);
  }
};

// A file that is no mod for the profile, or whose name is taken, is rejected; only a failing disk is an error.
ModAddResult mods_add_files(const AppHandle& app, std::string_view profile, std::vector<IncomingModFile> files);

}  // namespace orvel
