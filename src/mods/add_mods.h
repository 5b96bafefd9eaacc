// Adding the jars that the player drops on the Mods page.
#pragma once

#include "mods/incoming_file.h"
#include "mods/mod_fit.h"
#include "mods/mod_list.h"

namespace orvel {

using IncomingModFile = IncomingFile;

struct ModAddResult {
  // File names, in the order in which they came.
  std::vector<std::string> added;
  std::vector<std::string> rejected;
  // Those of the rejected that the maker's mod policy keeps out.
  std::vector<std::string> blocked;
  // Those of the rejected whose mods cannot be told: two entries of one name, or jars nested beyond what is read.
  std::vector<std::string> doubtful;
  // Those of the rejected that are jars by name, but named with what a new mod file may not be named with.
  std::vector<std::string> misnamed;
  ModList mods;

  void fields(auto& field) {
    field("added", added);
    field("rejected", rejected);
    field("blocked", blocked);
    field("doubtful", doubtful);
    field("misnamed", misnamed);
    field("mods", mods);
  }

  void note(const std::string& name, ModFit fit);
};

// A file that is no mod for the profile, one that the maker's policy blocks, or one whose name is taken, is rejected.
// Only a failing disk, or a policy that cannot be had, is an error.
ModAddResult mods_add_files(const AppHandle& app, std::string_view profile, std::vector<IncomingModFile> files);

}  // namespace orvel
