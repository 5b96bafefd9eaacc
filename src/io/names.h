// The one check of names and paths that come from a page, an archive or a download.
// The rules are the same on every system, and do not lean on std::filesystem.
#pragma once

#include <optional>
#include <string_view>

#include "base/path.h"

namespace orvel {

// True for a name that can only mean one entry directly inside a folder: not empty, not "." or "..", and without
// NUL, a separator of either kind or a drive prefix.
bool is_child_name(std::string_view name);

// A "/"-separated path that stays below the folder it is joined to. Empty and "." components are dropped; nothing is
// answered when none remains, when the path is absolute, or when any other component is no child name.
std::optional<Path> safe_relative_path(std::string_view path);

// Compares components: repeated separators, "." and a trailing separator do not count, and ".." is not resolved.
bool same_path(const Path& left, const Path& right);

}  // namespace orvel
