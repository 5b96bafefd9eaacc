// Whether anything in a folder has changed, told by the system rather than found by looking at every entry.
#pragma once

#include <memory>

#include "base/path.h"

namespace orvel {

class FolderWatch {
 public:
  // Watches the folder itself, not a link to one. Throws when the system cannot watch it, or it is missing.
  explicit FolderWatch(const Path& folder);
  FolderWatch(FolderWatch&&) noexcept;
  FolderWatch& operator=(FolderWatch&&) noexcept;
  ~FolderWatch();

  // Whether an entry was added, removed, renamed, written or touched since the watch began or this was last asked.
  // Reading an entry is no change. Once the folder itself is gone or renamed, or events were lost, always true.
  bool changed();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace orvel
