// Turning the results of system calls into errors.
#pragma once

#include <cerrno>

#include "base/error.h"

namespace orvel {

inline Error last_system_error() {
  return Error(std::error_code(errno, std::generic_category()));
}

// Makes the call, again if a signal interrupted it, and throws when it answers a negative number.
auto system_call(auto call) {
  while (true) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) throw last_system_error();
  }
}

// The path for a system call. A NUL inside would silently cut it short, and so name another entry.
inline const char* system_path(const Path& path) {
  if (path.native().find('\0') != std::string::npos)
    throw Error(std::errc::invalid_argument, "the path holds a NUL byte");
  return path.c_str();
}

}  // namespace orvel
