// Which jars may be put into a profile.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "mods/carried_mods.h"
#include "mods/mod_metadata.h"

namespace orvel {

inline constexpr uint64_t MAX_MOD_FILE_BYTES = 64 * 1024 * 1024;

// Mod ids in ASCII lower case.
using BlockedMods = std::set<std::string>;

// What becomes of a jar that is offered to a profile. `doubtful` is a jar whose mods cannot be told
// (CarriedMods::doubt); `misnamed` is a jar whose name a new file may not take (`is_valid_mod_file_name`).
enum class ModFit { fits, blocked, unfit, doubtful, misnamed };

// A mod fits when it is made for the profile's loader, is not the in-game client, and neither it nor anything it
// carries is blocked. Doubt goes first and blocked next, so that a refusal says why whichever loader it is made for.
ModFit mod_fit(const ModMeta& meta, const CarriedMods& carried, std::string_view profile, const BlockedMods& blocked);

struct JarFit {
  std::optional<ModMeta> meta;
  CarriedMods carried;
  ModFit fit = ModFit::unfit;
};

// Asked for only once a jar says which mod it is.
using PolicyRead = std::function<const BlockedMods&()>;

// Reads the jar once. One that cannot be opened, or that says no mod, is unfit.
JarFit judge_jar(const Path& jar, std::string_view profile, const PolicyRead& blocked);
JarFit judge_jar(const Path& jar, std::string_view profile, const BlockedMods& blocked);

// Whether a new file may take that name: `misnamed` for a jar's name that only the new-file rule refuses, `unfit`
// for one that is no mod's.
ModFit new_name_fit(std::string_view name);

// The first of the carried mods that the policy blocks.
std::optional<std::string> first_blocked(const CarriedMods& carried, const BlockedMods& blocked);

}  // namespace orvel
