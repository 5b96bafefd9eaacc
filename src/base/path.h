// File-system paths, and how they read in a message.
#pragma once

#include <fmt/format.h>

#include <filesystem>

namespace orvel {

using Path = std::filesystem::path;

}  // namespace orvel

template <>
struct fmt::formatter<orvel::Path> : fmt::formatter<fmt::string_view> {
  auto format(const orvel::Path& path, fmt::format_context& context) const {
    return fmt::formatter<fmt::string_view>::format(path.string(), context);
  }
};
