// The local files that the pages may load: none, until a command allows one.
#pragma once

#include <mutex>
#include <string>
#include <unordered_set>

#include "base/path.h"

namespace orvel {

class AssetScope {
 public:
  void allow_file(const Path& path) {
    const std::lock_guard lock(mutex_);
    allowed_.insert(path.native());
  }

  bool is_allowed(const Path& path) const {
    const std::lock_guard lock(mutex_);
    return allowed_.contains(path.native());
  }

 private:
  mutable std::mutex mutex_;
  // By the path's own text, which is what a page's address names: comparing paths part by part made allowing the
  // icons of a long mod list cost more than listing it.
  std::unordered_set<std::string> allowed_;
};

}  // namespace orvel
