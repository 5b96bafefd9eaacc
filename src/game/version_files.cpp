/*
 * Validates version names and reads a release's state from the files on disk, with no separate
 * record.
 */
#include "game/version_files.h"

#include "base/error.h"
#include "io/files.h"
#include "profiles/version_id.h"

namespace orvel {

void check_release_id(std::string_view version) {
  if (!is_valid_version_id(version)) throw Error("Choose a valid Minecraft release.");
}

VersionFiles::VersionFiles(const Path& game_dir, std::string_view version)
    : version_(version), folder_(game_dir / "versions" / version) {
  // The folder has only been composed so far, so a refused name has not reached the disk.
  check_release_id(version);
}

bool VersionFiles::is_installed() const {
  return is_file(metadata()) && is_file(jar()) && !path_exists(unfinished_marker());
}

}  // namespace orvel
