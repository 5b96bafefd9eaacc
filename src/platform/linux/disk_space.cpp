/*
 * Asks for the space open to ordinary users, climbing to the nearest existing parent while the
 * path is missing.
 */
#include "platform/disk_space.h"

#include <sys/statvfs.h>

#include <cerrno>

namespace orvel {

std::optional<uint64_t> free_space(const Path& path) {
  struct statvfs drive {};
  if (statvfs(path.c_str(), &drive) == 0) return uint64_t{drive.f_bavail} * drive.f_frsize;
  if (errno != ENOENT || !path.has_relative_path()) return std::nullopt;
  return free_space(path.parent_path());
}

}  // namespace orvel
