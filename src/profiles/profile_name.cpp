/*
 * Splits a profile name into game version and loader: the suffix alone marks Forge, and otherwise
 * the minor version number decides which Fabric it is.
 */
#include "profiles/profile_name.h"

#include <cstdint>

#include "base/error.h"
#include "base/text.h"
#include "profiles/version_id.h"

namespace orvel {
namespace {

constexpr std::string_view FORGE_SUFFIX = "-forge";
constexpr uint32_t LAST_LEGACY_FABRIC_MINOR = 13;

bool needs_legacy_fabric(std::string_view game) {
  const auto rest = strip_prefix(game, "1.");
  if (!rest) return false;
  // "1.8.9" leaves "8.9" and gives 8, so legacy Fabric; "1.14" has no second dot, so substr takes
  // the whole rest and gives 14.
  const auto minor = parse_number<uint32_t>(rest->substr(0, rest->find('.')));
  return minor && *minor <= LAST_LEGACY_FABRIC_MINOR;
}

}  // namespace

void validate_profile_name(std::string_view profile) {
  if (!is_valid_version_id(profile)) throw Error("Choose a valid Minecraft profile.");
}

bool is_forge_profile(std::string_view profile) {
  return profile.ends_with(FORGE_SUFFIX);
}

GameAndLoader profile_game_and_loader(std::string_view profile) {
  const std::string game(strip_suffix(profile, FORGE_SUFFIX).value_or(profile));
  // Checks what is left without the suffix, so a bare "-forge" fails as an empty version.
  validate_profile_name(game);
  if (is_forge_profile(profile)) return {game, "forge"};
  return {game, needs_legacy_fabric(game) ? "legacy-fabric" : "fabric"};
}

}  // namespace orvel
