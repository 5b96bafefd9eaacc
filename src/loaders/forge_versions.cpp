/*
 * Turns Forge's flat list of promotions into one build per Minecraft version and compares that
 * with what is on disk. Keys lose their suffix to give the version, and choose_forge_build then
 * settles which of its promotions counts. The listing and the installer share that choice, but the
 * listing first drops malformed builds.
 */
#include "loaders/forge_versions.h"

#include "base/text.h"
#include "config/services.h"
#include "io/files.h"
#include "loaders/loader_metadata.h"
#include "loaders/profile_files.h"
#include "profiles/version_id.h"
#include "settings/folders.h"

namespace orvel {
namespace {

constexpr std::string_view RECOMMENDED = "-recommended";
constexpr std::string_view LATEST = "-latest";
constexpr std::string_view VERSION_THAT_PREFERS_LATEST = "1.16.4";

// Answers nothing for a key with neither suffix. The result is a view into key, so it must not
// outlive it.
std::optional<std::string_view> promoted_version(std::string_view key) {
  const auto version = strip_suffix(key, RECOMMENDED);
  return version ? version : strip_suffix(key, LATEST);
}

}  // namespace

ForgePromotions fetch_forge_promotions(const Clock& clock, std::stop_token stop) {
  return fetch_loader_metadata<ForgePromotions>(std::string(config::FORGE_PROMOTIONS_URL), clock, stop);
}

std::optional<std::string> choose_forge_build(const ForgePromotions& promotions, std::string_view version) {
  const bool prefers_latest = version == VERSION_THAT_PREFERS_LATEST;
  // Given both promotions, 1.12.2 gets its recommended build but 1.16.4 its latest. The other
  // suffix serves as the fallback.
  for (const auto suffix : prefers_latest ? std::array{LATEST, RECOMMENDED} : std::array{RECOMMENDED, LATEST}) {
    const auto promotion = promotions.promos.find(fmt::format("{}{}", version, suffix));
    if (promotion != promotions.promos.end()) return promotion->second;
  }
  return std::nullopt;
}

std::map<std::string, std::string> forge_version_entries(ForgePromotions promotions) {
  // Done before any choice, so a malformed recommended build gives way to a valid latest one.
  std::erase_if(promotions.promos, [](const auto& promotion) { return !is_valid_loader_version(promotion.second); });
  std::map<std::string, std::string> builds;
  for (const auto& key : std::views::keys(promotions.promos)) {
    const auto version = promoted_version(key);
    // The choice always finds a build, since the key being visited is itself in the map. A version
    // with both keys is met twice, and the second emplace changes nothing.
    if (version && is_valid_version_id(*version)) builds.emplace(*version, *choose_forge_build(promotions, *version));
  }
  return builds;
}

std::vector<ForgeVersionEntry> forge_versions(const AppHandle& app) {
  const auto builds = forge_version_entries(fetch_forge_promotions(app.clock, app.quitting()));
  const auto root = game_dir(app);
  std::vector<ForgeVersionEntry> entries;
  // The map is sorted as text, so 1.10 comes before 1.9.
  for (const auto& [id, build] : builds) {
    const VersionFiles version(root, id);
    entries.push_back({.minecraft_version = id,
                       .build = build,
                       .installed = is_file(loader_profile_path(version, FORGE_LOADER)),
                       .installed_build = read_installed_forge_build(version)});
  }
  return entries;
}

}  // namespace orvel
