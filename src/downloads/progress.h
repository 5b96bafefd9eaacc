// What the pages are told while something installs.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

// `field` is called with the keys that the pages see, so renaming a member changes nothing for
// them while changing a key does.
struct InstallerProgress {
  std::string stage;
  uint64_t completed = 0;
  uint64_t total = 0;
  uint64_t downloaded_bytes = 0;

  void fields(auto& field) {
    field("stage", stage);
    field("completed", completed);
    field("total", total);
    field("downloadedBytes", downloaded_bytes);
  }
};

// Copies `stage` into the record, so the view need only last for the call.
inline void emit_installer_progress(const AppHandle& app, std::string_view stage, uint64_t completed, uint64_t total,
                                    uint64_t downloaded_bytes = 0) {
  app.emit("installer:progress", InstallerProgress{std::string(stage), completed, total, downloaded_bytes});
}

}  // namespace orvel
