// What the mod lists read of each jar, kept so that a jar which has not changed is not opened again.
#pragma once

#include <mutex>
#include <set>
#include <unordered_map>

#include "mods/mod_metadata.h"
#include "platform/file_system.h"

namespace orvel {

// What a list needs of a jar's descriptor: whether it has an icon, not the icon's bytes.
struct ListedMeta {
  std::optional<ModMeta> meta;
  bool has_icon = false;
};

ListedMeta read_listed_meta(const Path& jar);

// Keyed by path, size, modification time and change time: the last is set by the system on every write, rename or
// change of times, so a jar replaced with its size and modification time is still read afresh. The system sets it
// from a clock that moves in steps of a few milliseconds, so a jar changed within the last second is not kept: it
// could change again within the same step.
class ListedJars {
 public:
  using Jars = std::vector<std::pair<Path, EntryInfo>>;

  explicit ListedJars(size_t capacity) : capacity_(capacity) {}

  // The jars' metadata in the order given; those not kept, or changed since, are read on several threads.
  std::vector<ListedMeta> read(const Jars& jars);

  // Forgets the jars of `folder` that are not in `present`, so that renamed and removed jars do not stay.
  void keep_only(const Path& folder, const std::set<std::string>& present);

  size_t size() const;

 private:
  struct Kept {
    Path folder;
    uint64_t size;
    int64_t modified_ns;
    int64_t changed_ns;
    ListedMeta listed;
  };

  static bool matches(const Kept& kept, const EntryInfo& info);
  static bool settled(const EntryInfo& info, int64_t now_ns);
  // Fills in the kept ones, and answers the indexes of the others.
  std::vector<size_t> take_kept(const Jars& jars, std::vector<ListedMeta>& listed) const;
  void keep(const Path& jar, const EntryInfo& info, const ListedMeta& listed);

  mutable std::mutex mutex_;
  // By the path's own text: comparing paths part by part cost more than reading the kept jars.
  std::unordered_map<std::string, Kept> jars_;
  size_t capacity_;
};

// The launcher's one.
ListedJars& listed_jars();

}  // namespace orvel
