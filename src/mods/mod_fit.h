// Which jars may be put into a profile.
#pragma once

#include <set>
#include <string>

#include "mods/mod_metadata.h"

namespace orvel {

inline constexpr uint64_t MAX_MOD_FILE_BYTES = 64 * 1024 * 1024;

// Mod ids in ASCII lower case.
using BlockedMods = std::set<std::string>;

// What becomes of a jar that is offered to a profile.
enum class ModFit { fits, blocked, unfit };

// A mod fits when it is made for the profile's loader, is not the in-game client, and is not blocked. Blocked goes
// before the rest, so that a blocked mod is reported as such whichever loader it is made for.
ModFit mod_fit(const ModMeta& meta, std::string_view profile, const BlockedMods& blocked);

}  // namespace orvel
