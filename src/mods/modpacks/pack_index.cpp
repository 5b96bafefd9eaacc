/*
 * Reads and checks a pack's index for an import, and works out the dependencies to write into one
 * for an export. Reading refuses an index of another format, Minecraft version or loader than the
 * profile needs. For an export, the loader's version is derived from a JSON file in the game's
 * versions folder, by separate rules for Forge and Fabric.
 */
#include "mods/modpacks/pack_index.h"

#include "base/text.h"
#include "mods/jar_entries.h"
#include "profiles/profile_name.h"
#include "settings/folders.h"

namespace orvel {
namespace {

constexpr uint64_t MAX_INDEX_BYTES = 2 * 1024 * 1024;
constexpr size_t MAX_INDEX_FILES = 1000;
constexpr size_t MAX_LOADER_VERSION_BYTES = 80;

std::string loader_key(std::string_view profile) {
  return is_forge_profile(profile) ? "forge" : "fabric-loader";
}

// A dependency that isn't known here counts as a mismatch too. For a Fabric profile, minecraft and
// fabric-loader pass while forge fails. A pack that names no loader at all passes.
bool pack_loader_mismatch(const PackDependencies& dependencies, std::string_view profile) {
  return std::ranges::any_of(dependencies, [&](const auto& dependency) {
    return dependency.first != PACK_GAME && dependency.first != loader_key(profile);
  });
}

bool is_loader_version(std::string_view text) {
  return is_word(text, 1, MAX_LOADER_VERSION_BYTES, "+-._");
}

std::optional<std::string> checked_version(std::optional<std::string_view> text) {
  if (!text || !is_loader_version(*text)) return std::nullopt;
  return std::string(*text);
}

// Looks at the top level first and then in the nested profile. An empty answer means that neither
// has an id, and none of the markers or prefixes below is found in it.
std::string loader_identifier(const Json& installed) {
  if (const auto id = text_at(installed, "id")) return *id;
  return text_at(member(installed, "profile"), "id").value_or("");
}

// As Forge's repository names it, which is mostly with the Minecraft version in front.
std::optional<std::string> forge_build(const Json& installed) {
  // A recorded build that reads as a version is preferred; otherwise the libraries are searched.
  if (const auto build = text_at(installed, "build"); build && is_loader_version(*build)) return build;
  for (const auto& library : elements(member(member(installed, "profile"), "libraries"))) {
    const auto name = text_at(library, "name").value_or("");
    if (const auto build = strip_prefix(name, "net.minecraftforge:forge:")) return std::string(*build);
  }
  return std::nullopt;
}

std::optional<std::string> forge_version(const Json& installed, const std::string& game) {
  // With game 1.20.1, the build 1.20.1-47.2.0 becomes 47.2.0, and a plain 47.2.0 stays as it is.
  if (const auto build = forge_build(installed)) return std::string(strip_prefix(*build, game + "-").value_or(*build));
  const auto id = loader_identifier(installed);
  for (const auto* marker : {"-forge-", "-Forge"}) {
    // 1.20.1-forge-47.2.0 gives 47.2.0 by the first marker, and 1.7.10-Forge10.13.4 gives 10.13.4
    // by the second. The first marker found decides, even if what follows it is no version.
    if (const auto parts = split_once(id, marker)) return checked_version(parts->second);
  }
  return std::nullopt;
}

std::optional<std::string> fabric_version(const Json& installed, const std::string& game) {
  const auto id = loader_identifier(installed);
  for (const auto* prefix : {"fabric-loader-", "legacy-fabric-loader-"}) {
    // With game 1.20.1, fabric-loader-0.15.7-1.20.1 loses both ends and gives 0.15.7.
    if (const auto rest = strip_prefix(id, prefix)) return checked_version(strip_suffix(*rest, "-" + game));
  }
  return std::nullopt;
}

}  // namespace

bool PackFile::is_for_client() const {
  // Only an explicit "unsupported" keeps a file from the client; a missing `env` or a missing
  // "client" counts as wanted.
  return !env || !env->contains("client") || env->at("client") != "unsupported";
}

PackIndex read_pack_index(ZipReader& archive, std::string_view profile) {
  const auto text = read_zip_entry_capped(archive, PACK_INDEX_NAME, MAX_INDEX_BYTES);
  if (!text) throw Error("This archive has no Modrinth index.");
  auto index = or_fail("Invalid Modrinth index.", [&] { return parse_record<PackIndex>(*text); });
  const auto game = profile_game_and_loader(profile).game;
  if (index.format_version != PACK_FORMAT_VERSION || index.game != PACK_GAME || index.files.size() > MAX_INDEX_FILES) {
    throw Error("Unsupported or oversized Modrinth index.");
  }
  // A pack that names no Minecraft version is refused by the next test, with "unknown" in the
  // message.
  const auto pack_game = index.dependencies.contains(PACK_GAME) ? index.dependencies.at(PACK_GAME) : "unknown";
  if (pack_game != game)
    throw Error("This pack targets Minecraft {}. Choose that version before importing.", pack_game);
  if (pack_loader_mismatch(index.dependencies, profile)) throw Error("This pack needs a different mod loader.");
  return index;
}

PackDependencies export_pack_dependencies(const AppHandle& app, std::string_view profile) {
  const auto game = profile_game_and_loader(profile).game;
  const auto folder = game_dir(app) / "versions" / game;
  const auto version = is_forge_profile(profile)
                           ? forge_version(read_small_json(folder / "forge.json"), game)
                           : fabric_version(read_small_json(folder / (game + "-loader.json")), game);
  if (!version) throw Error("Install this profile's mod loader before exporting a Modrinth pack.");
  // Uses the key that `pack_loader_mismatch` compares with, so a profile of the same game and
  // loader accepts the pack.
  return {{PACK_GAME, game}, {loader_key(profile), *version}};
}

}  // namespace orvel
