// Follows freedesktop.org's trash layout. GIO could do it, but only for the folders that the environment names.
#include "platform/trash.h"

#include <sys/stat.h>
#include <unistd.h>

#include "base/calendar.h"
#include "base/clock.h"
#include "base/encoding.h"
#include "base/scope_exit.h"
#include "platform/file.h"
#include "platform/file_system.h"
#include "platform/linux/system_error.h"

namespace orvel {
namespace {

// Leaves room in a file name for a number and ".trashinfo".
constexpr size_t MAX_NAME_BYTES = 200;

// Uses `lstat`, so a symbolic link is described itself and does not pass for the folder it points
// to.
struct stat status_of(const Path& path) {
  struct stat status {};
  system_call([&] { return lstat(system_path(path), &status); });
  return status;
}

void require_own_folder(const Path& folder) {
  // A folder that already exists is accepted here and judged below, so creating and checking need
  // no separate test for existence that another process could overtake.
  if (mkdir(system_path(folder), S_IRWXU) != 0 && errno != EEXIST) throw last_system_error();
  const auto status = status_of(folder);
  if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid()) throw Error("the trash folder is not this user's own");
}

Path trash_in_home(const KnownFolders& folders) {
  const auto trash = folders.data_home / "Trash";
  create_folders(folders.data_home);
  if (!inspect_entry(trash)) require_own_folder(trash);
  // Resolving links here lets a trash folder that is itself a link pass the check in `move_into`,
  // which then sees its target.
  return canonical_path(trash);
}

Path top_of_volume(Path folder) {
  const auto device = status_of(folder).st_dev;
  // Climbs until the parent lies on another device: from /media/disk/a/b, with a volume mounted at
  // /media/disk, it stops there. The root has no relative path and ends the loop too. The folder
  // must be canonical, or a link could lead the climb astray.
  while (folder.has_relative_path() && status_of(folder.parent_path()).st_dev == device)
    folder = folder.parent_path();
  return folder;
}

Path trash_of_volume(const Path& top) {
  const auto shared = attempt([&] { return status_of(top / ".Trash"); });
  const auto ours = top / ".Trash" / std::to_string(geteuid());
  const bool usable = shared && S_ISDIR(shared->st_mode) && (shared->st_mode & S_ISVTX) != 0;
  // For user 1000 this is .Trash/1000 if the shared folder is a real directory with the sticky bit
  // and the user's folder in it can be had, otherwise .Trash-1000.
  return usable && attempt([&] { require_own_folder(ours); }) ? ours : top / fmt::format(".Trash-{}", geteuid());
}

// Answers false when the name is taken. The record comes first, as creating it is what reserves the name.
bool move_under_name(const Path& entry, const Path& trash, const std::string& name, const std::string& record) {
  const auto record_path = trash / "info" / (name + ".trashinfo");
  std::optional<File> file;
  try {
    file = File::create_new(record_path, Access::owner_only);
  } catch (const Error& error) {
    if (error.is(std::errc::file_exists)) return false;
    throw;
  }
  // Takes the record away again if writing fails or the move does not happen, so that no record is
  // left without its file.
  ScopeExit remove_record([&] { unlink(record_path.c_str()); });
  file->write(record);
  // The name can be taken here although its record was free, when a file lies in the trash without
  // a record.
  if (!move_without_replacing(entry, trash / "files" / name)) return false;
  remove_record.dismiss();
  return true;
}

void move_into(const Path& trash, const Path& entry, const Path& recorded_as) {
  for (const auto& folder : {trash, trash / "info", trash / "files"})
    require_own_folder(folder);
  const auto record =
      fmt::format("[Trash Info]\nPath={}\nDeletionDate={}\n", percent_encode(recorded_as.string(), "-._~/"),
                  local_time(SystemClock().unix_ms()).format("%Y-%m-%dT%H:%M:%S"));
  const auto stem = entry.filename().string().substr(0, MAX_NAME_BYTES);
  auto name = stem;
  // Tries "a.txt", then "a.txt.2", "a.txt.3" and so on. The record stays the same, as it holds the
  // original path and not the name in the trash.
  for (int number = 2; !move_under_name(entry, trash, name, record); ++number)
    name = fmt::format("{}.{}", stem, number);
}

}  // namespace

void move_to_trash(const KnownFolders& folders, const Path& path) {
  // A path with a trailing slash, such as /a/b/, has no file name; its parent path is /a/b.
  const auto named = path.has_filename() ? path : path.parent_path();
  // Only the parent is resolved, so that a symbolic link is moved itself and not what it points
  // to.
  const auto parent = canonical_path(named.parent_path());
  const auto entry = parent / named.filename();

  const auto home_trash = trash_in_home(folders);
  // Within one file system the move is a mere rename, so the home trash serves only entries on its
  // own device.
  if (status_of(parent).st_dev == status_of(home_trash).st_dev) return move_into(home_trash, entry, entry);

  const auto top = top_of_volume(parent);
  // The path is recorded relative to the volume's top, so it still holds when the volume is
  // mounted elsewhere.
  move_into(trash_of_volume(top), entry, entry.lexically_relative(top));
}

}  // namespace orvel
