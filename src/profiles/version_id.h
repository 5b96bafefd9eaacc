// The names of game versions and profiles, which become folder names.
#pragma once

#include <string_view>

namespace orvel {

// 1 to 80 letters, digits, ".", "_" and "-"; no leading "." and no "..". Check before touching any file.
bool is_valid_version_id(std::string_view id);

}  // namespace orvel
