/*
 * Judges staged pack files and moves the kept ones into the profile. `keep_pack_file` looks at one
 * file in its temporary place and notes a refusal in the result. `install_pack_files` then moves
 * the whole set, and takes back what it has moved if a later move throws.
 */
#include "mods/modpacks/pack_files.h"

#include "base/scope_exit.h"
#include "base/text.h"
#include "mods/jar_entries.h"
#include "profiles/profile_folders.h"

namespace orvel {
namespace {

constexpr uint64_t MAX_MCMETA_BYTES = 1024 * 1024;

// Answers false when the profile has that file already.
bool move_into_profile(const Path& profile_dir, const StagedPackFile& file) {
  const auto folder = profile_subdir(profile_dir, file.relative.parent_path());
  const auto name = file.relative.filename().string();
  if (path_taken(folder / name)) return false;
  return with_context(fmt::format("Could not install {}", file.relative), [&] {
    // A mod is looked up through `has_mod_named` besides the exact path; a hit makes it skipped,
    // as a taken path does.
    if (file.relative.parent_path() == "mods" && has_mod_named(folder, name)) return false;
    return move_without_replacing(file.staged, folder / name);
  });
}

}  // namespace

void PackImportResult::leave_out(std::string_view path, bool is_override) {
  if (is_override) {
    ++skipped;
    return;
  }
  const auto name = path.substr(path.find_last_of('/') + 1);
  // mods/a.jar gives a.jar. Without a slash, npos + 1 wraps to 0 and the whole path is kept; a
  // path that ends in a slash has no last part and is given whole.
  left_out.emplace_back(name.empty() ? path : name);
}

bool read_pack_mcmeta(const Path& file) {
  auto archive = open_jar(file);
  const auto text = archive ? read_zip_entry_capped(*archive, "pack.mcmeta", MAX_MCMETA_BYTES) : std::nullopt;
  // JSON that doesn't parse makes the file unfit instead of ending the import.
  const auto manifest = text ? attempt([&] { return parse_json(*text); }) : std::nullopt;
  return manifest && member(*manifest, "pack").is_object();
}

bool keep_pack_file(const StagedPackFile& file, std::string_view profile, const BlockedMods& blocked,
                    PackImportResult& result) {
  const auto folder = file.relative.parent_path();
  // Stays true for shader packs and configuration files, which have no test of their contents
  // here.
  bool fits = true;
  if (folder == "mods") {
    const auto judged = judge_jar(file.staged, profile, blocked);
    // A doubtful mod ends the whole import, whereas a blocked or unfit one is noted and the import
    // goes on.
    if (const auto doubt = judged.carried.doubt(); judged.fit == ModFit::doubtful) {
      throw Error("{} {}, so the modpack wasn't imported.", file.relative.filename(), *doubt);
    }
    if (judged.fit == ModFit::blocked) {
      result.removed.push_back(judged.meta->name);
      return false;
    }
    fits = judged.fit == ModFit::fits;
  } else if (folder == "resourcepacks") {
    fits = read_pack_mcmeta(file.staged);
  }
  if (!fits) result.leave_out(file.relative.string(), file.is_override);
  return fits;
}

void install_pack_files(const Path& profile_dir, const StagedPackFiles& files, PackImportResult& result) {
  std::vector<Path> installed;
  ScopeExit undo([&] {
    for (const auto& path : installed)
      attempt([&] { remove_entry(path); });
  });
  for (const auto& [key, file] : files) {
    if (move_into_profile(profile_dir, file)) {
      // Lists only what this call has moved, so undoing never removes a file that the profile had
      // before.
      installed.push_back(profile_dir / file.relative);
      ++(file.is_override ? result.overrides : result.files);
    } else {
      ++result.skipped;
    }
  }
  undo.dismiss();
}

void persist_pack(StagedFile& pack, bool may_replace) {
  with_context("failed to persist temporary file", [&] {
    if (may_replace) return pack.commit();
    if (!pack.commit_without_replacing()) throw Error(std::make_error_code(std::errc::file_exists));
  });
}

}  // namespace orvel
