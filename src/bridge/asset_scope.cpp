#include "bridge/asset_scope.h"

#include <algorithm>

#include "platform/file_system.h"

namespace orvel {
namespace {

// Below this, looking costs more than what it could free.
constexpr size_t FEWEST_TO_LOOK_AT = 64;

}  // namespace

void AssetScope::allow_file(const Path& path) {
  const std::lock_guard lock(mutex_);
  allowed_.insert(path.native());
  if (allowed_.size() >= look_at_) forget_files_that_are_gone();
}

bool AssetScope::is_allowed(const Path& path) const {
  const std::lock_guard lock(mutex_);
  return allowed_.contains(path.native());
}

size_t AssetScope::size() const {
  const std::lock_guard lock(mutex_);
  return allowed_.size();
}

// Screenshots deleted or renamed and small copies cleared leave their paths behind, a new one every time. Looking once
// the set has doubled since the last look keeps it within twice the files that exist, at one look per path allowed.
void AssetScope::forget_files_that_are_gone() {
  std::erase_if(allowed_, [](const std::string& path) { return !inspect_entry(Path(path)); });
  look_at_ = std::max(FEWEST_TO_LOOK_AT, 2 * allowed_.size());
}

}  // namespace orvel
