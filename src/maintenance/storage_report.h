// How much disk space the launcher's files take, by kind and by game profile.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

struct StorageGroup {
  std::string id;
  std::string label;
  uint64_t bytes = 0;

  void fields(auto& field) {
    field("id", id);
    field("label", label);
    field("bytes", bytes);
  }
};

struct VersionUsage {
  std::string id;
  uint64_t bytes = 0;

  void fields(auto& field) {
    field("id", id);
    field("bytes", bytes);
  }
};

struct StorageReport {
  uint64_t total = 0;
  // Neither list has an empty entry. The largest version comes first.
  std::vector<StorageGroup> groups;
  std::vector<VersionUsage> versions;
  // What `storage_clean` would remove now.
  uint64_t cleanable = 0;

  void fields(auto& field) {
    field("total", total);
    field("groups", groups);
    field("versions", versions);
    field("cleanable", cleanable);
  }
};

StorageReport storage_report(const AppHandle& app);

}  // namespace orvel
