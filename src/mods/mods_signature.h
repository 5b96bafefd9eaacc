// A fingerprint of a mods folder, by which the pages tell whether the mod list must be read again.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "bridge/app_handle.h"
#include "platform/folder_watch.h"

namespace orvel {

// A digest of the name, size and modification time of every mod and of the mods file, in hex. No file is opened, and
// the answer is as short at any number of mods: a mod added, removed, switched or rewritten in place changes it.
std::string mods_signature(const Path& mods_dir);

// The same, asked again and again by a page that watches one profile. The folder is looked through again only when
// its watch has seen a change, or where it cannot be watched.
class ModsSignatures {
 public:
  std::string of(const AppHandle& app, std::string_view profile);

 private:
  std::mutex mutex_;
  Path folder_;
  std::optional<FolderWatch> watch_;
  std::string last_;
};

}  // namespace orvel
