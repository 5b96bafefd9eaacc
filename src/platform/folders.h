// The user's folders, as this system names them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  // The system's own bases, in which packages put the entries of what they install for everyone.
  std::vector<Path> system_data;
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

// The base of the system's own entries that came with `executable`, when it is installed for everyone: as
// `<prefix>/bin/<name>` beside `<prefix>/share`, which is one of those bases. Nothing for a program that lies in the
// user's prefix or in a folder of its own.
std::optional<Path> system_data_of(const KnownFolders& folders, const Path& executable);

}  // namespace orvel
