// The launcher as it is installed: one executable, which a release's package replaces whole.
#pragma once

#include <string>

#include "bridge/app_handle.h"

namespace orvel {

// Makes the executable print its version and end.
inline constexpr std::string_view VERSION_OPTION = "--version";

struct Installation {
  Path executable;
  std::string version;
  // What its updates must be signed with: a minisign public-key file in base64.
  std::string public_key;

  bool has_key() const;
  void require_key() const;

  // Whether something other than the launcher replaces the executable: the package manager that installed it for
  // everyone, or whoever put it in a folder that the launcher cannot change. Such a launcher never updates itself.
  bool updated_by_system(const KnownFolders& folders) const;
  void require_self_update(const KnownFolders& folders) const;
};

// Puts a verified package in the executable's place, in one step, once it has shown that it starts on this system and
// is that version. A failure leaves the installation as it was.
void swap_executable(const AppHandle& app, const Path& executable, const Path& package, std::string_view version);

}  // namespace orvel
