// What the first-run wizard can offer to import.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

struct SetupPart {
  std::string id;
  uint64_t count = 0;
  // Too low for a huge folder, which is not walked to its end.
  uint64_t bytes = 0;

  void fields(auto& field) {
    field("id", id);
    field("count", count);
    field("bytes", bytes);
  }
};

struct SetupScan {
  bool found = false;
  // The sources, for display.
  std::string path;
  std::vector<SetupPart> parts;

  void fields(auto& field) {
    field("found", found);
    field("path", path);
    field("parts", parts);
  }
};

SetupScan setup_scan(const AppHandle& app, const std::optional<std::string>& version);

}  // namespace orvel
