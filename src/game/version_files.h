// Where a Minecraft release's own files lie in the game directory, and whether they are complete.
#pragma once

#include <string>
#include <string_view>

#include "base/path.h"

namespace orvel {

// Fails with "Choose a valid Minecraft release." unless the text can be a version's or a profile's name.
void check_release_id(std::string_view version);

class VersionFiles {
 public:
  // Checks the version with `check_release_id`.
  VersionFiles(const Path& game_dir, std::string_view version);

  const std::string& id() const { return version_; }
  const Path& folder() const { return folder_; }
  Path metadata() const { return folder_ / (version_ + ".json"); }
  Path jar() const { return folder_ / (version_ + ".jar"); }
  Path natives() const { return folder_ / "natives"; }
  // Exists from the start of a first install until it has completed.
  Path unfinished_marker() const { return folder_ / ".installing"; }

  bool is_installed() const;

 private:
  std::string version_;
  Path folder_;
};

}  // namespace orvel
