/*
 * Installs a chosen pack in two phases. Overrides and downloads are first gathered and checked in
 * a temporary folder inside the profile, and only then does `install` move the kept ones into
 * place, so an error while gathering comes before any file is installed. Overrides are staged
 * before downloads, and the keys of `files_` decide which files count as the same one. The
 * running-games lock is held from before the archive is opened until the result is ready.
 */
#include "mods/modpacks/pack_import.h"

#include "base/text.h"
#include "base/unicode.h"
#include "io/chosen_files.h"
#include "io/staging.h"
#include "mods/bisect/session.h"
#include "mods/mod_policy.h"
#include "mods/modpacks/pack_download.h"
#include "mods/modpacks/pack_index.h"
#include "mods/modpacks/pack_path.h"
#include "profiles/profile_folders.h"
#include "settings/dialog_folders.h"

namespace orvel {
namespace {

constexpr uint64_t PACK_ARCHIVE_MAX_BYTES = uint64_t{2} << 30;
constexpr size_t PACK_MAX_ENTRIES = 2000;
constexpr uint64_t PACK_STAGING_BUDGET = uint64_t{2} << 30;
constexpr size_t PACK_MAX_STAGED_FILES = 1000;
constexpr size_t PACK_NAME_MAX_CHARS = 80;
constexpr std::string_view IMPORT_PREFIX = ".pack-import-";
// The later one wins.
constexpr std::array<std::string_view, 2> OVERRIDE_FOLDERS{PACK_OVERRIDES, "client-overrides/"};

ZipReader open_pack(const Path& path) {
  auto file = open_chosen_file(path);
  if (file.size() > PACK_ARCHIVE_MAX_BYTES) throw Error("The pack archive exceeds 2 GB.");
  auto archive = or_fail("Invalid modpack archive.", [&] { return ZipReader(std::move(file)); });
  if (archive.entry_count() > PACK_MAX_ENTRIES) throw Error("The modpack contains too many entries.");
  return archive;
}

void extract_override(ZipReader& archive, const ZipEntry& entry, File& target) {
  try {
    // A byte count other than the declared size and a file_too_large error both end in the
    // verification message at the bottom. Any other Error keeps its code and gets a prefix.
    if (archive.extract(entry, target, entry.size) == entry.size) return;
  } catch (const Error& failure) {
    if (!failure.is(std::errc::file_too_large)) {
      throw Error(failure.code(), fmt::format("Could not unpack an override: {}", failure.what()));
    }
  }
  throw Error("An override failed size verification.");
}

// Imports take turns, so another import folder was left by a sudden end, and holds a pack's worth of space.
StagingDir staging_folder(const Path& profile_dir) {
  remove_unfinished_folders(profile_dir, IMPORT_PREFIX);
  return with_context("Could not prepare the import folder", [&] { return StagingDir(profile_dir, IMPORT_PREFIX); });
}

// Gathers and checks a pack's files in a temporary folder of the profile, under numbers in place of their names.
class PackStaging {
 public:
  PackStaging(const Path& profile_dir, std::string_view profile, BlockedMods blocked)
      : profile_dir_(profile_dir),
        profile_(profile),
        blocked_(std::move(blocked)),
        folder_(staging_folder(profile_dir)) {}

  void add_override(ZipReader& archive, const ZipEntry& entry, std::string_view path) {
    const auto relative = pack_relative_path(path);
    // A link entry in a zip holds the path of its target in place of a file's contents, so it is
    // left out like a refused name or a size above 256 MiB.
    if (!relative || entry.is_link() || entry.size > PACK_MAX_FILE_BYTES) return result_.leave_out(path, true);
    stage({.relative = *relative, .is_override = true}, entry.size,
          [&](File& target) { extract_override(archive, entry, target); });
  }

  void add_download(const PackFile& file, std::stop_token stop) {
    const auto relative = pack_relative_path(file.path);
    if (!relative) return result_.leave_out(file.path, false);
    // A file already kept under this key wins, and the download is passed over without a note. An
    // override config/A.toml thus keeps an index entry config/a.toml from being fetched.
    if (files_.contains(pack_path_key(file.path))) return;
    // Only the first allowed address is tried, and an error from it ends the import.
    const auto url = std::ranges::find_if(file.downloads, is_allowed_pack_url);
    if (url == file.downloads.end()) return result_.leave_out(file.path, false);
    stage({.relative = *relative}, file.file_size, [&](File& target) {
      download_pack_file({*url, file.file_size, file.hashes}, target, stop);
    });
  }

  PackImportResult install() {
    // Hands the result over by moving it, so this must be the last call on the object.
    install_pack_files(profile_dir_, files_, result_);
    return std::move(result_);
  }

 private:
  // The common path of both sources: reserve space, create the file, let `fill` write it, flush
  // it, then judge it. What `fill` throws passes through and ends the import.
  void stage(StagedPackFile file, uint64_t size, const std::function<void(File&)>& fill) {
    if (size > budget_ || count_ == PACK_MAX_STAGED_FILES)
      return result_.leave_out(file.relative.string(), file.is_override);
    // Space and number stay spent even if the file is refused below or replaced by a later
    // override, since its staged copy isn't deleted here. The test above keeps the subtraction
    // from wrapping around.
    budget_ -= size;
    // The counter gives each file its own name, 1, 2 and so on, so two entries with the same path
    // don't collide.
    file.staged = folder_.path() / std::to_string(++count_);
    auto target = with_context("Could not stage a pack file", [&] { return File::create_new(file.staged); });
    fill(target);
    with_context("Could not stage a pack file", [&] { target.flush(); });
    // Assigning lets a later override take the place of an earlier one with the same key. If the
    // later one isn't kept, the earlier one stays.
    if (keep_pack_file(file, profile_, blocked_, result_)) files_[pack_path_key(file.relative.string())] = file;
  }

  const Path profile_dir_;
  const std::string profile_;
  const BlockedMods blocked_;
  // The `staged` paths in `files_` point into this folder, so they are of use only while this
  // object lives.
  const StagingDir folder_;
  uint64_t budget_ = PACK_STAGING_BUDGET;
  size_t count_ = 0;
  StagedPackFiles files_;
  PackImportResult result_;
};

PackImportResult import_pack(const AppHandle& app, std::string_view profile, const Path& pack) {
  const auto profile_dir = instance_dir(app, profile);
  auto archive = open_pack(pack);
  // Comes before the policy is fetched and anything is staged, so a pack for another version or
  // loader is refused early.
  const auto index = read_pack_index(archive, profile);

  PackStaging staging(profile_dir, profile, fetch_mod_policy(app));
  const auto entries = archive.entries();
  for (const auto folder : OVERRIDE_FOLDERS) {
    for (const auto& entry : entries) {
      // overrides/config/a.toml becomes config/a.toml. Entries outside the override folders, the
      // index among them, are passed over.
      const auto path = strip_prefix(entry.name, folder);
      if (path && !entry.is_folder()) staging.add_override(archive, entry, *path);
    }
  }
  for (const auto& file : index.files) {
    if (file.is_for_client()) staging.add_download(file, app.quitting());
  }

  auto result = staging.install();
  result.name = take_chars(index.name, PACK_NAME_MAX_CHARS);
  // Read after the install, so that the list includes the new mods.
  result.mods = list_mods(app, profile);
  return result;
}

}  // namespace

std::optional<PackImportResult> run_mrpack_import(AppHandle& app, RunningGames& games, std::string_view profile) {
  const FileFilter filter{std::string(PACK_FILTER_NAME), {"mrpack", "zip"}};
  const auto pack = pick_file(app, {.name = "modpacks", .usual = UsualFolder::downloads},
                              {.title = "Open a Modrinth modpack", .filters = {filter}});
  if (!pack) return std::nullopt;
  // Both refusals come after the dialog, since a game or a test of mods may start while it is
  // open.
  const auto lock = refuse_while_running(games);
  refuse_while_bisecting(app, profile, "Stop testing mods before importing a modpack.");
  return import_pack(app, profile, *pack);
}

}  // namespace orvel
