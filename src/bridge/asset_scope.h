// The local files that the pages may load: none, until a command allows one.
#pragma once

#include <mutex>
#include <string>
#include <unordered_set>

#include "base/path.h"

namespace orvel {

class AssetScope {
 public:
  void allow_file(const Path& path);
  bool is_allowed(const Path& path) const;
  // How many paths it holds now.
  size_t size() const;

 private:
  void forget_files_that_are_gone();

  mutable std::mutex mutex_;
  // By the path's own text, which is what a page's address names: comparing paths part by part made allowing the
  // icons of a long mod list cost more than listing it.
  std::unordered_set<std::string> allowed_;
  // Where the next look for files that are gone is due.
  size_t look_at_ = 0;
};

}  // namespace orvel
