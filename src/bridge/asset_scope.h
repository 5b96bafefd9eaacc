// The local files that the pages may load: none, until a command allows one.
#pragma once

#include <mutex>
#include <set>

#include "base/path.h"

namespace orvel {

class AssetScope {
 public:
  void allow_file(const Path& path) {
    const std::lock_guard lock(mutex_);
    allowed_.insert(path);
  }

  bool is_allowed(const Path& path) const {
    const std::lock_guard lock(mutex_);
    return allowed_.contains(path);
  }

 private:
  mutable std::mutex mutex_;
  std::set<Path> allowed_;
};

}  // namespace orvel
