// Finds the instances of other Minecraft launchers on this computer that have mods. Their folders are only read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "io/files.h"
#include "platform/folders.h"

namespace orvel {

struct LauncherInstance {
  std::string launcher;
  std::string name;
  // The Minecraft version, when the instance names it.
  std::optional<std::string> mc;
  // Its mods folder, and how many enabled jars that holds.
  Path path;
  uint64_t mods = 0;

  void fields(auto& field) {
    field("launcher", launcher);
    field("name", name);
    field("mc", mc);
    field("path", path);
    field("mods", mods);
  }
};

std::vector<LauncherInstance> mods_launchers(const KnownFolders& folders);

// The entries whose extension is "jar", of whatever kind, sorted by name.
std::vector<FolderEntry> list_jar_entries(const Path& folder);

}  // namespace orvel
