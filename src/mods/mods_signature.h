// A fingerprint of a mods folder, by which the pages tell whether the mod list must be read again.
#pragma once

#include <tuple>
#include <vector>

#include "bridge/app_handle.h"

namespace orvel {

// A file's name, size and modification time in nanoseconds since 1970.
using FileSignature = std::tuple<std::string, uint64_t, int64_t>;

// Of every mod and of the mods file, sorted by name. No file is opened.
std::vector<FileSignature> mods_signature(const AppHandle& app, std::string_view profile);

}  // namespace orvel
