// Which Forge build belongs to which Minecraft version.
#pragma once

#include <map>

#include "base/json_record.h"
#include "bridge/app_handle.h"

namespace orvel {

struct ForgePromotions {
  // Builds, under "<Minecraft version>-recommended" and "<Minecraft version>-latest".
  std::map<std::string, std::string> promos;

  void fields(auto& field) { field("promos", promos); }
};

struct ForgeVersionEntry {
  std::string minecraft_version;
  std::string build;
  bool installed = false;
  std::optional<std::string> installed_build;

  void fields(auto& field) {
    field("minecraftVersion", minecraft_version);
    field("build", build);
    field("installed", installed);
    field("installedBuild", installed_build);
  }
};

ForgePromotions fetch_forge_promotions(const Clock& clock, std::stop_token stop);

// The recommended build, else the latest. The answer is as the service gave it, unchecked.
std::optional<std::string> choose_forge_build(const ForgePromotions& promotions, std::string_view version);

// The build to offer for each Minecraft version. Malformed promotions drop out.
std::map<std::string, std::string> forge_version_entries(ForgePromotions promotions);

std::vector<ForgeVersionEntry> forge_versions(const AppHandle& app);

}  // namespace orvel
