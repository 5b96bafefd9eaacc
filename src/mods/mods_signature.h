// A fingerprint of a mods folder, by which the pages tell whether the mod list must be read again.
#pragma once

#include <string>

#include "bridge/app_handle.h"

namespace orvel {

// A digest of the name, size and modification time of every mod and of the mods file, in hex. No file is opened, and
// the answer is as short at any number of mods: a mod added, removed, switched or rewritten in place changes it.
std::string mods_signature(const AppHandle& app, std::string_view profile);

}  // namespace orvel
