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

// The base folders that the desktop names in XDG_DATA_HOME and its kin must be absolute paths; a relative one is to be
// ignored, as if it were unset. This removes such values from the environment once, before any thread runs and before
// `known_folders`, so that this program, the libraries in it and its children all fall back to the same folders.
void forget_relative_base_folders();

std::optional<std::string> environment_variable(const char* name);

// This program's own file.
Path executable_path();

}  // namespace orvel
