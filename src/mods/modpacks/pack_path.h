// Where in a profile a pack may put files: mods, resource packs, shader packs and configuration, and nothing else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/path.h"

namespace orvel {

// Nothing for a path that is refused. What passes is a valid path on every system.
std::optional<Path> pack_relative_path(std::string_view path);

// Equal for paths that would be one file on some system.
std::string pack_path_key(std::string_view path);

}  // namespace orvel
