// A profile's resource packs, each a zip file or a folder.
#pragma once

#include "bridge/app_handle.h"
#include "mods/incoming_file.h"

namespace orvel {

using IncomingContentFile = IncomingFile;

struct ResourcePackEntry {
  std::string file;
  // Without ".zip".
  std::string name;
  std::string description;
  // The address of the pack's icon, once the launcher has checked it.
  std::optional<std::string> icon;
  uint64_t size = 0;
  bool folder = false;

  void fields(auto& field) {
    field("file", file);
    field("name", name);
    field("description", description);
    field("icon", icon);
    field("size", size);
    field("folder", folder);
  }
};

// Sorted by name. A pack that cannot be read is logged and left out.
using ResourcePackList = std::vector<ResourcePackEntry>;

struct PacksAddResult {
  // File names, in the order in which they came.
  std::vector<std::string> added;
  std::vector<std::string> rejected;
  ResourcePackList packs;

  void fields(auto& field) {
    field("added", added);
    field("rejected", rejected);
    field("packs", packs);
  }
};

ResourcePackList packs_list(const AppHandle& app, std::string_view version);

// Shows the packs' folder in the file manager.
void packs_folder(AppHandle& app, std::string_view version);

// Moves the pack to the trash.
ResourcePackList packs_remove(const AppHandle& app, std::string_view version, std::string_view file);

// A file that is no resource pack, or whose name is taken, is rejected; only a failing disk is an error.
PacksAddResult packs_add_files(const AppHandle& app, std::string_view version, std::vector<IncomingContentFile> files);

}  // namespace orvel
