#include "mods/listed_jars.h"

#include <algorithm>
#include <chrono>

#include "base/tasks.h"

namespace orvel {
namespace {

// About a kilobyte each, for the texts that a descriptor gives.
constexpr size_t KEPT_JARS = 20'000;
// Opening a jar is mostly waiting for the disk and inflating its descriptor; more threads gain little.
constexpr size_t READING_THREADS = 8;
// Far longer than a step of the system's file clock.
constexpr int64_t SETTLED_NS = 1'000'000'000;

int64_t now_ns() {
  const auto since_1970 = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(since_1970).count();
}

}  // namespace

ListedMeta read_listed_meta(const Path& jar) {
  ListedMeta listed{.meta = read_mod_metadata(jar)};
  if (listed.meta && listed.meta->icon) {
    listed.has_icon = true;
    listed.meta->icon.reset();
  }
  return listed;
}

bool ListedJars::matches(const Kept& kept, const EntryInfo& info) {
  return kept.size == info.size && kept.modified_ns == info.modified_ns && kept.changed_ns == info.changed_ns;
}

bool ListedJars::settled(const EntryInfo& info, int64_t now_ns) {
  return info.changed_ns < now_ns - SETTLED_NS;
}

std::vector<size_t> ListedJars::take_kept(const Jars& jars, std::vector<ListedMeta>& listed) const {
  const std::lock_guard lock(mutex_);
  std::vector<size_t> unread;
  for (size_t index = 0; index < jars.size(); ++index) {
    const auto kept = jars_.find(jars[index].first.native());
    if (kept != jars_.end() && matches(kept->second, jars[index].second)) {
      listed[index] = kept->second.listed;
    } else {
      unread.push_back(index);
    }
  }
  return unread;
}

std::vector<ListedMeta> ListedJars::read(const Jars& jars) {
  // Taken before the jars are looked at: a jar changed within the same step of the file clock could change again.
  const auto started_ns = now_ns();
  std::vector<ListedMeta> listed(jars.size());
  const auto unread = take_kept(jars, listed);
  const auto workers = std::min(READING_THREADS, processor_count());
  parallel_for(unread.size(), workers,
               [&](size_t at) { listed[unread[at]] = read_listed_meta(jars[unread[at]].first); });
  for (const auto index : unread) {
    if (settled(jars[index].second, started_ns)) keep(jars[index].first, jars[index].second, listed[index]);
  }
  return listed;
}

void ListedJars::keep(const Path& jar, const EntryInfo& info, const ListedMeta& listed) {
  const std::lock_guard lock(mutex_);
  if (jars_.size() >= capacity_ && !jars_.contains(jar.native())) jars_.clear();
  jars_.insert_or_assign(jar.native(), Kept{jar.parent_path(), info.size, info.modified_ns, info.changed_ns, listed});
}

void ListedJars::keep_only(const Path& folder, const std::set<std::string>& present) {
  const std::lock_guard lock(mutex_);
  std::erase_if(jars_, [&](const auto& kept) {
    return kept.second.folder.native() == folder.native() && !present.contains(kept.first);
  });
}

size_t ListedJars::size() const {
  const std::lock_guard lock(mutex_);
  return jars_.size();
}

ListedJars& listed_jars() {
  static ListedJars jars(KEPT_JARS);
  return jars;
}

}  // namespace orvel
