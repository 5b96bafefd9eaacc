/*
 * Hashes the mods that have no recorded source, asks Modrinth about all the hashes in one request
 * and records the versions it knows. Since the request takes time, the records and jars are
 * checked again before anything is written. The lock against running games is held throughout.
 */
#include "mods/modrinth/identify.h"

#include "mods/mod_fit.h"
#include "mods/mod_list.h"
#include "mods/modrinth/client.h"
#include "profiles/profile_folders.h"

namespace orvel {
namespace {

constexpr size_t MAX_IDENTIFY_MODS = 120;

using Sources = std::map<std::string, ModSource>;

// Two copies of one jar share a hash, which the set sends only once.
std::vector<std::string> distinct_hashes(const std::vector<HashedMod>& mods) {
  std::set<std::string> hashes;
  for (const auto& mod : mods)
    hashes.insert(mod.sha1);
  return {hashes.begin(), hashes.end()};
}

// An absent id becomes an empty string, which the id rule refuses because it wants at least one
// character. Both ids must pass, or the mod gets no source.
std::optional<ModSource> source_of(const Json& version) {
  ModSource source{text_at(version, "project_id").value_or(""), text_at(version, "id").value_or("")};
  if (!is_valid_modrinth_id(source.project) || !is_valid_modrinth_id(source.version)) return std::nullopt;
  return source;
}

// The mods file and the jars may have changed while Modrinth was asked, so both are read again.
Sources new_sources(const Path& mods_dir, const std::vector<HashedMod>& mods, const Json& versions) {
  const auto recorded = read_mod_profiles(mods_dir).sources;
  Sources found;
  for (const auto& mod : mods) {
    const auto source = source_of(member(versions, mod.sha1));
    if (!source || recorded.contains(mod.base_name)) continue;
    // A jar that can no longer be hashed gives an empty optional, which equals no hash, so it is
    // skipped like a jar that has changed.
    if (attempt([&] { return hash_mod_file(mod.jar); }) == mod.sha1) found.emplace(mod.base_name, *source);
  }
  return found;
}

// The first mods without a source, in the list's order. One that cannot be hashed is left out.
std::vector<HashedMod> hash_unidentified_mods(const Path& mods_dir, std::string_view profile) {
  const auto contents = read_mod_profiles(mods_dir);
  std::vector<HashedMod> hashed;
  size_t count = 0;
  for (const auto& mod : scan_mods(mods_dir, profile, contents)) {
    if (contents.sources.contains(mod.base_name())) continue;
    // Counted before hashing, so jars that fail use up the limit too: the 121st mod without a
    // source ends the loop.
    if (++count > MAX_IDENTIFY_MODS) break;
    attempt([&] { hashed.push_back({hash_mod_file(mod.path), mod.path, mod.base_name()}); });
  }
  return hashed;
}

}  // namespace

std::string hash_mod_file(const Path& jar) {
  const auto info = attempt([&] { return entry_metadata(jar); }).value_or(std::nullopt);
  if (!info || !info->is_file() || info->size > MAX_MOD_FILE_BYTES) throw Error("Not a readable mod JAR.");

  const Error changed("The mod changed while calculating its checksum.");
  auto file = File::open(jar);
  Digest sha1(Algorithm::sha1);
  uint64_t count = 0;
  read_chunks(file, [&](std::string_view chunk) {
    count += chunk.size();
    // Stops as soon as the file outgrows the size measured at the start, so a file that keeps
    // growing can't hold up the loop. A file that shrank is caught by the comparison after it.
    if (count > info->size) throw changed;
    sha1.update(chunk);
  });
  if (count != info->size) throw changed;
  return sha1.finish_hex();
}

uint64_t mods_identify(const AppHandle& app, RunningGames& games, std::string_view profile) {
  const auto lock = refuse_while_running(games);
  const auto mods_dir = instance_dir(app, profile) / "mods";
  if (!path_taken(mods_dir)) return 0;
  const auto mods = hash_unidentified_mods(mods_dir, profile);
  if (mods.empty()) return 0;

  const auto found = new_sources(mods_dir, mods, modrinth_client(app).version_files(distinct_hashes(mods)));
  if (found.empty()) return 0;
  // `insert` leaves existing keys alone, so a source recorded in the meantime is kept.
  update_mod_profiles(mods_dir, [&](ModsFile& contents) { contents.sources.insert(found.begin(), found.end()); });
  return found.size();
}

}  // namespace orvel
