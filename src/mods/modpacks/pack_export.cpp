/*
 * Builds a .mrpack from a profile's enabled mods. The jars are hashed, the hashes are looked up at
 * Modrinth in batches, and each mod becomes either an index entry with an address or a file under
 * the overrides folder. The checks on the profile run once before the save dialog and again under
 * the running-games lock. The archive is written to a staged file, which goes to the target only
 * as the last step.
 */
#include "mods/modpacks/pack_export.h"

#include <span>

#include "mods/bisect/session.h"
#include "mods/modpacks/pack_download.h"
#include "mods/modpacks/pack_files.h"
#include "mods/modpacks/pack_index.h"
#include "mods/modpacks/pack_path.h"
#include "mods/modrinth/client.h"
#include "mods/modrinth/identify.h"
#include "profiles/profile_folders.h"
#include "profiles/profile_name.h"
#include "settings/dialog_folders.h"

namespace orvel {
namespace {

constexpr size_t EXPORT_MAX_MODS = 1000;
constexpr uint64_t EXPORT_BUDGET_BYTES = uint64_t{2} << 30;
constexpr size_t VERSION_FILES_BATCH = 100;

struct ExportedMod {
  // Within the pack.
  std::string path;
  Path jar;
  std::string sha1;
  uint64_t size = 0;
  std::optional<std::string> url;
};

std::string pack_mod_path(const ModEntry& mod) {
  return "mods/" + mod.file;
}

// Packs unpack on every system, so they hold mods under fewer names than a folder may.
void refuse_names_a_pack_cannot_hold(const ModList& mods) {
  for (const auto& mod : mods) {
    if (pack_relative_path(pack_mod_path(mod))) continue;
    throw Error("A pack can't hold the name {}. Rename the mod or switch it off, then export again.", mod.file);
  }
}

ModList enabled_mods(const AppHandle& app, std::string_view profile) {
  instance_dir(app, profile);
  auto mods = list_mods(app, profile);
  std::erase_if(mods, [](const ModEntry& mod) { return !mod.enabled; });
  if (mods.empty()) throw Error("Enable at least one mod to export a pack.");
  if (mods.size() > EXPORT_MAX_MODS) throw Error("This modpack contains too many mods.");
  refuse_names_a_pack_cannot_hold(mods);
  return mods;
}

std::vector<ExportedMod> hash_mods(const ModList& mods) {
  std::vector<ExportedMod> exported;
  uint64_t budget = EXPORT_BUDGET_BYTES;
  for (const auto& mod : mods) {
    const auto path = pack_mod_path(mod);
    // The budget shrinks with each mod, so this bounds the sum as well as the single jar, and the
    // subtraction below can't wrap around. After 1536 MiB of jars, 512 MiB are left and a mod of
    // 600 MiB is refused.
    if (mod.size > std::min(MAX_MOD_FILE_BYTES, budget)) throw Error("A mod exceeds the export limits.");
    budget -= mod.size;
    exported.push_back({.path = path, .jar = mod.path, .sha1 = hash_mod_file(mod.path), .size = mod.size});
  }
  return exported;
}

// Both the SHA-1 and the size must match. The first matching file decides: if it has no address,
// or one that `is_allowed_pack_url` refuses, the answer is empty and the jar travels inside the
// archive.
std::optional<std::string> download_url(const ExportedMod& mod, const Json& version) {
  for (const auto& file : elements(member(version, "files"))) {
    if (text_at(member(file, "hashes"), "sha1") != mod.sha1 || unsigned_at(file, "size") != mod.size) continue;
    const auto url = text_at(file, "url");
    return url && is_allowed_pack_url(*url) ? url : std::nullopt;
  }
  return std::nullopt;
}

// The mods of a request that fails get no address, and so travel inside the archive.
void find_download_urls(const ModrinthClient& client, std::span<ExportedMod> mods) {
  while (!mods.empty()) {
    // 250 mods make batches of 100, 100 and 50. A batch is a view of the caller's elements, so the
    // addresses set below land in the caller's vector.
    const auto batch = mods.first(std::min(mods.size(), VERSION_FILES_BATCH));
    mods = mods.subspan(batch.size());
    std::vector<std::string> hashes;
    for (const auto& mod : batch)
      hashes.push_back(mod.sha1);
    const auto versions = attempt([&] { return client.version_files(hashes); }).value_or(Json());
    for (auto& mod : batch)
      mod.url = download_url(mod, member(versions, mod.sha1));
  }
}

// Readers of the format expect both sides. A client's profile says nothing of what a server needs, so the server
// may take each mod or leave it.
std::map<std::string, std::string> client_side_env() {
  return {{"client", "required"}, {"server", "optional"}};
}

// Needs `mod.url` to be set, since it is dereferenced untested; `write_pack` calls this only then.
// The SHA-512 is computed here, from another read of the jar.
PackFile index_entry(const ExportedMod& mod) {
  return {.path = mod.path,
          .hashes = {{"sha1", mod.sha1}, {"sha512", file_digest_hex(Algorithm::sha512, mod.jar)}},
          .downloads = {*mod.url},
          .file_size = mod.size,
          .env = client_side_env()};
}

void write_pack(StagedFile& pack, PackIndex index, const std::vector<ExportedMod>& mods) {
  ZipWriter archive(pack);
  for (const auto& mod : mods) {
    if (mod.url) {
      index.files.push_back(index_entry(mod));
    } else {
      archive.add_file(fmt::format("{}{}", PACK_OVERRIDES, mod.path), mod.jar);
    }
  }
  // The index can be written only after the loop, which adds the downloads to it.
  archive.add_bytes(std::string(PACK_INDEX_NAME), pretty_json(index));
  archive.finish();

  // Only now have all jars been read.
  for (const auto& mod : mods) {
    // A jar is read once for its SHA-1 and later again for its SHA-512 or its place in the
    // archive. If it changed in between, the pack would mix two states of the file, so the SHA-1
    // is taken again before the pack reaches its target.
    if (hash_mod_file(mod.jar) != mod.sha1) throw Error("A mod changed during export. Try again.");
  }
}

PackIndex checked_pack_index(const AppHandle& app, std::string_view profile, const std::string& name) {
  refuse_while_bisecting(app, profile, "Stop testing mods before exporting a modpack.");
  return {.format_version = PACK_FORMAT_VERSION,
          .game = PACK_GAME,
          .version_id = "1.0.0",
          .name = name,
          .dependencies = export_pack_dependencies(app, profile)};
}

std::optional<Path> ask_for_target(AppHandle& app, const std::string& name) {
  const FileFilter filter{std::string(PACK_FILTER_NAME), {"mrpack"}};
  const auto target =
      save_file(app, {.name = "modpacks", .usual = UsualFolder::home},
                {.title = "Export as a Modrinth modpack", .filters = {filter}, .file_name = name + ".mrpack"});
  if (!target) return std::nullopt;
  if (!target->has_parent_path()) throw Error("Invalid export folder.");
  return target;
}

}  // namespace

std::optional<Path> run_mrpack_export(AppHandle& app, RunningGames& games, std::string_view profile) {
  const auto name = "Orvel " + profile_game_and_loader(profile).game;
  // What can refuse without the player's choice refuses before the dialog opens, and again after it, since the
  // profile may change while the dialog is open.
  refuse_while_running(games).unlock();
  // The results of both calls are dropped, as only their errors matter here. The lock has been
  // released by now, so a game may start while the dialog is open.
  checked_pack_index(app, profile, name);
  enabled_mods(app, profile);
  const auto target = ask_for_target(app, name);
  if (!target) return std::nullopt;
  // A target that can't be inspected counts as absent, so `persist_pack` is then not allowed to
  // replace anything there.
  const auto existing = attempt([&] { return inspect_entry(*target); }).value_or(std::nullopt);
  if (existing && !existing->is_file()) throw Error("Choose a regular file for the pack.");

  // Held until the function returns, through hashing, lookup and writing.
  const auto lock = refuse_while_running(games);
  const auto index = checked_pack_index(app, profile, name);
  auto mods = hash_mods(enabled_mods(app, profile));
  find_download_urls(modrinth_client(app), mods);

  StagedFile pack(*target);
  write_pack(pack, index, mods);
  persist_pack(pack, existing.has_value());
  return target;
}

}  // namespace orvel
