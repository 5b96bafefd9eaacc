// `.orvel-mods.json`, beside a profile's jars: where its mods came from, and the player's named sets of mods.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json_record.h"
#include "base/path.h"

namespace orvel {

inline constexpr std::string_view MODS_FILE_NAME = ".orvel-mods.json";

// A mod's origin on Modrinth.
struct ModSource {
  std::string project;
  std::string version;
  std::optional<std::string> icon;

  void fields(auto& field) {
    field("project", project);
    field("version", version, Field::defaulted);
    field("icon", icon, Field::defaulted);
  }
};

// From a name to the base names of its mods.
using ModProfiles = std::map<std::string, std::vector<std::string>>;

struct ModsFile {
  // By base name. The file can be edited by hand, so check a key before it becomes a path.
  std::map<std::string, ModSource> sources;
  ModProfiles profiles;

  void fields(auto& field) {
    field("sources", sources, Field::defaulted);
    field("profiles", profiles, Field::defaulted);
  }
};

// A missing file is empty; a damaged one is an error, and is never replaced.
ModsFile read_mod_profiles(const Path& mods_dir);

// Reads, changes and writes the file with no other change in between, and answers what was written. Nothing is written
// when `change` fails. Other commands wait meanwhile, so it must not use the network.
ModsFile update_mod_profiles(const Path& mods_dir, const std::function<void(ModsFile&)>& change);

}  // namespace orvel
