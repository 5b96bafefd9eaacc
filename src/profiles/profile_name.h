// What a game profile's name says: "1.20.1" is that version with Fabric, "1.20.1-forge" the same with Forge.
#pragma once

#include <string>
#include <string_view>

namespace orvel {

struct GameAndLoader {
  // The Minecraft version.
  std::string game;
  // As Modrinth names it: "forge", "fabric" or "legacy-fabric".
  std::string loader;
};

// Fails unless the name can be a profile's folder.
void validate_profile_name(std::string_view profile);

bool is_forge_profile(std::string_view profile);

GameAndLoader profile_game_and_loader(std::string_view profile);

}  // namespace orvel
