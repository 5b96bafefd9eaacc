// The user's folders, as this system names them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/path.h"

namespace orvel {

struct KnownFolders {
  Path home;
  // The base of the game directory and of the shared data folder.
  Path roaming;
  // This program's alone.
  Path app_data;
  Path app_cache;
  // The bases under which the desktop looks for application entries and for start-up entries.
  Path data_home;
  Path config_home;
  // For sockets and locks.
  Path runtime;
  Path temp;
  Path desktop;
  Path downloads;
  Path music;
};

// Creates nothing.
KnownFolders known_folders(std::string_view app_identifier);

std::optional<std::string> environment_variable(const char* name);

// This program's own file.
Path executable_path();

}  // namespace orvel
