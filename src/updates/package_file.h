// An update's package on the disk, in a private folder of its own that goes with it.
#pragma once

#include <memory>

#include "bridge/app_handle.h"
#include "io/staging.h"

namespace orvel {

class PackageFile {
 public:
  // A new folder in the launcher's data folder, where the package is yet to be written.
  explicit PackageFile(const AppHandle& app);

  const Path& path() const { return path_; }

 private:
  std::unique_ptr<StagingDir> folder_;
  Path path_;
};

// Removes the packages that a sudden end left behind. Only while no package is in hand.
void remove_unfinished_packages(const AppHandle& app);

}  // namespace orvel
