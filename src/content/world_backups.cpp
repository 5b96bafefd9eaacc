/*
 * Zips worlds into the profile's backups folder, and lists, prunes and deletes those archives. The
 * file name is the only record of which world a backup belongs to: `new_backup_name` writes it and
 * `world_of_backup` reads it back. A new archive is written in full to a staged file and then
 * takes its final name. Older ones are pruned only after that, so a failed backup costs none of
 * them.
 */
#include "content/world_backups.h"

#include "base/text.h"
#include "base/unicode.h"
#include "content/content_folders.h"
#include "content/worlds.h"
#include "io/zip.h"
#include "platform/trash.h"

namespace orvel {
namespace {

constexpr std::string_view NAME_SEPARATOR = "__";
constexpr size_t BACKUPS_KEPT_PER_WORLD = 10;
// Says that a game has the world open, which is never true of a copy.
constexpr std::string_view WORLD_LOCK_FILE = "session.lock";

// Calls itself for subfolders, with the prefix growing into the path inside the archive, such as
// "Home/region/a.dat". `entry_count` is shared through all levels, so the limit holds for the
// whole world and not for each folder.
void zip_world_folder(ZipWriter& archive, const Path& folder, const std::string& prefix, size_t& entry_count) {
  for (const auto& entry : with_context("Could not read world data", [&] { return list_folder(folder); })) {
    // Counts folders and lock files too, though neither becomes an entry of its own.
    if (++entry_count > MAX_CONTENT_ENTRIES) throw Error("This world contains too many files to back up.");
    if (entry.name == WORLD_LOCK_FILE) continue;
    const auto name = fmt::format("{}/{}", prefix, utf8_lossy(entry.name));
    if (entry.info.is_folder()) {
      zip_world_folder(archive, entry.path, name, entry_count);
    } else if (entry.info.is_file()) {
      // Only files are added, so an empty folder leaves no trace in the archive, and what is
      // neither file nor folder is left out.
      with_context("Could not open world file", [&] { archive.add_file(name, entry.path); });
    }
  }
}

void write_backup(const Path& world, const std::string& prefix, const Path& target) {
  // Backups take turns, and one that the launcher's end cut short would keep a world's worth of space.
  remove_unfinished_files(target.parent_path());
  auto staged = with_context("Could not create world backup", [&] { return StagedFile(target); });
  ZipWriter archive(staged);
  size_t entry_count = 0;
  zip_world_folder(archive, world, prefix, entry_count);
  // Completes the archive, and so must come before the commit gives it its final name.
  with_context("Could not write world backup", [&] { archive.finish(); });
  with_context("Could not finish world backup", [&] {
    // Answers false when something has taken the name since it was chosen. That is turned into an
    // error, so that it is reported like any other failure to finish.
    if (!staged.commit_without_replacing()) throw Error(std::make_error_code(std::errc::file_exists));
  });
}

WorldBackupList list_world_backups(const Path& folder) {
  WorldBackupList backups;
  for (const auto& entry : with_context("Could not list backups", [&] { return list_folder(folder); })) {
    const auto file = utf8_lossy(entry.name);
    const auto world = world_of_backup(file);
    // Anything else lying in the folder is passed over without an error, and so is never pruned
    // either.
    if (!world || !entry.info.is_file() || !ends_with_ignore_case(file, ZIP_SUFFIX)) continue;
    backups.push_back(
        {.file = file, .world = std::string(*world), .created = last_modified(entry.info), .size = entry.info.size});
  }
  std::ranges::stable_sort(backups, std::greater(), &WorldBackup::created);
  return backups;
}

// The new backup always stays: after the clock was set back, it looks like the oldest.
void prune_backups(const Path& folder, std::string_view world, std::string_view new_file) {
  // Starts at one for the new backup, which the loop skips by name. The list is newest first, so
  // the ninth other backup of this world brings the count to 10 and stays, and the tenth brings it
  // to 11 and goes. The order of the conditions matters: other worlds' backups must be skipped
  // before the count goes up.
  size_t kept = 1;
  for (const auto& backup : list_world_backups(folder)) {
    if (backup.world != world || backup.file == new_file || ++kept <= BACKUPS_KEPT_PER_WORLD) continue;
    with_context("Could not prune old world backup", [&] { remove_entry(folder / backup.file); });
  }
}

// Named by the time, or the next free millisecond after it: a second backup within the same millisecond is a
// backup too, and the names still sort and read as times.
std::string new_backup_name(const Path& backups, std::string_view folder, uint64_t millis) {
  // If "Home__1000.zip" is taken, "Home__1001.zip" is tried next.
  for (;; ++millis) {
    auto file = fmt::format("{}{}{}{}", folder, NAME_SEPARATOR, millis, ZIP_SUFFIX);
    if (!path_exists(backups / file)) return file;
  }
}

}  // namespace

std::optional<std::string_view> world_of_backup(std::string_view file) {
  // Splits at the last separator, since a world's folder may contain one itself:
  // "my__world__1000.zip" gives "my__world". What follows the separator is not checked. The answer
  // is a view into `file` and lives no longer than it.
  const auto parts = rsplit_once(file, NAME_SEPARATOR);
  return parts ? std::optional(parts->first) : std::nullopt;
}

WorldBackupList worlds_backups(const AppHandle& app, std::string_view version) {
  return list_world_backups(content_dir(app, version, BACKUPS_FOLDER));
}

WorldBackupList worlds_backup(const AppHandle& app, std::string_view version, std::string_view folder) {
  const auto world = content_entry_path(content_dir(app, version, SAVES_FOLDER), folder);
  if (!is_world_folder(world)) throw Error("That world isn't available to back up.");
  // Checked before anything is written. Exactly 4,294,967,296 bytes still pass, measured unzipped.
  if (folder_size(world) > MAX_WORLD_BYTES) throw Error("This world exceeds the 4 GB backup limit.");

  const auto backups = content_dir(app, version, BACKUPS_FOLDER);
  const auto file = new_backup_name(backups, folder, now_millis(app.clock));
  write_backup(world, std::string(folder), backups / file);
  prune_backups(backups, folder, file);
  return list_world_backups(backups);
}

WorldBackupList worlds_delete_backup(const AppHandle& app, std::string_view version, std::string_view file) {
  const auto backups = content_dir(app, version, BACKUPS_FOLDER);
  const auto backup = content_entry_path(backups, file);
  if (!is_file(backup)) throw Error("That backup isn't a file.");
  // A backup deleted by hand goes to the trash, unlike a pruned one, which is removed directly.
  with_context("Could not delete backup", [&] { move_to_trash(app.folders, backup); });
  return list_world_backups(backups);
}

}  // namespace orvel
