// Zipped copies of worlds, named "<world's folder>__<milliseconds>.zip". The newest ten of each world are kept.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

// Of a world's files together, when it is backed up and when it is restored.
inline constexpr uint64_t MAX_WORLD_BYTES = uint64_t{4} << 30;

struct WorldBackup {
  std::string file;
  // The world's folder.
  std::string world;
  uint64_t created = 0;
  uint64_t size = 0;

  void fields(auto& field) {
    field("file", file);
    field("world", world);
    field("created", created);
    field("size", size);
  }
};

// Of all the profile's worlds, newest first.
using WorldBackupList = std::vector<WorldBackup>;

// Nothing when the name is no backup's.
std::optional<std::string_view> world_of_backup(std::string_view file);

WorldBackupList worlds_backups(const AppHandle& app, std::string_view version);
WorldBackupList worlds_backup(const AppHandle& app, std::string_view version, std::string_view folder);
// Moves the backup to the trash.
WorldBackupList worlds_delete_backup(const AppHandle& app, std::string_view version, std::string_view file);

}  // namespace orvel
