// Finding out, by their SHA-1, which Modrinth versions the mods are that the player added by hand.
#pragma once

#include "bridge/app_handle.h"
#include "profiles/running_games.h"

namespace orvel {

struct HashedMod {
  std::string sha1;
  Path jar;
  std::string base_name;
};

// The SHA-1 of a plain file that is not too large for a mod and keeps its size while it is read.
std::string hash_mod_file(const Path& jar);

// Answers how many mods got a source.
uint64_t mods_identify(const AppHandle& app, RunningGames& games, std::string_view profile);

}  // namespace orvel
