// The mods that a profile has installed, as the pages see them.
#pragma once

#include <set>

#include "bridge/app_handle.h"
#include "mods/mod_names.h"
#include "mods/mods_file.h"

namespace orvel {

struct ModEntry {
  // With ".disabled" while the mod is off.
  std::string file;
  std::string id;
  std::string name;
  std::string version;
  // For a jar that the profile will not load, the reason.
  std::string description;
  std::vector<std::string> authors;
  bool enabled = false;
  uint64_t size = 0;
  // An address: of the jar's own icon, or of the one that its source names.
  std::optional<std::string> icon;
  // On Modrinth.
  std::optional<std::string> project;
  // Not for the pages. Reach the jar through this: `file` is always valid UTF-8, which the real name may not be.
  Path path;

  std::string base_name() const { return std::string(strip_disabled_suffix(file)); }

  void fields(auto& field) {
    field("file", file);
    field("id", id);
    field("name", name);
    field("version", version);
    field("description", description);
    field("authors", authors);
    field("enabled", enabled);
    field("size", size);
    field("icon", icon);
    field("project", project);
  }
};

using ModList = std::vector<ModEntry>;
using BaseNames = std::set<std::string>;

// Both are sorted by display name, and leave out the in-game client.
// With `icons`, a jar's own icon is given as an address that it allows; without, only the icons of the sources are.
ModList scan_mods(const Path& mods_dir, std::string_view profile, const ModsFile& contents,
                  AssetScope* icons = nullptr);
ModList list_mods(const AppHandle& app, std::string_view profile);

BaseNames enabled_base_names(const ModList& mods);

}  // namespace orvel
