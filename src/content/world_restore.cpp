#include "content/world_restore.h"

#include "base/text.h"
#include "content/content_folders.h"
#include "content/world_backups.h"
#include "io/names.h"
#include "io/zip.h"

namespace orvel {
namespace {

// One level inside the staging folder, so that a half-unpacked world can never be taken for a save.
constexpr std::string_view UNPACKED_FOLDER = "unpacked";
constexpr std::string_view RESTORE_PREFIX = ".restore-";

ZipReader open_backup(const Path& path) {
  auto file = with_context("Could not open world backup", [&] { return File::open(path); });
  auto archive = or_fail("This backup looks damaged.", [&] { return ZipReader(std::move(file)); });
  if (archive.entry_count() > MAX_CONTENT_ENTRIES) throw Error("This backup contains too many files.");
  return archive;
}

Path unpacked_path(const Path& staging, const ZipEntry& entry) {
  const auto name = replace_all(entry.name, "\\", "/");
  const auto relative = safe_relative_path(fmt::format("{}/{}", UNPACKED_FOLDER, name));
  if (!relative || name.starts_with('/')) throw Error("This backup contains an unsafe file path.");
  return staging / *relative;
}

// Answers false when the entry holds more or less than it declares.
bool copy_declared_bytes(ZipReader& archive, const ZipEntry& entry, File& target) {
  try {
    return archive.extract(entry, target, entry.size) == entry.size;
  } catch (const Error& cause) {
    if (cause.is(std::errc::file_too_large)) return false;
    throw Error("Could not restore backup data: {}", cause.what());
  }
}

void unpack_entry(ZipReader& archive, const ZipEntry& entry, const Path& path) {
  with_context("Could not restore backup folder",
               [&] { create_folders(entry.is_folder() ? path : path.parent_path()); });
  if (entry.is_folder()) return;
  auto file = with_context("Could not restore backup file", [&] { return File::create_new(path); });
  if (!copy_declared_bytes(archive, entry, file)) throw Error("This backup contains an invalid file size.");
}

// Answers the world's folder: the archive's folder of that name, or else its root.
Path extract_world_backup(ZipReader& archive, const Path& staging, std::string_view world) {
  uint64_t room_left = MAX_WORLD_BYTES;
  for (const auto& entry : with_context("Could not read backup entry", [&] { return archive.entries(); })) {
    if (entry.is_link()) throw Error("This backup contains a symbolic link.");
    if (entry.size > room_left) throw Error("This backup is larger than the 4 GB restore limit.");
    unpack_entry(archive, entry, unpacked_path(staging, entry));
    room_left -= entry.size;
  }
  const auto root = staging / UNPACKED_FOLDER;
  if (is_child_name(world) && is_world_folder(root / world)) return root / world;
  if (is_world_folder(root)) return root;
  throw Error("This backup doesn't contain a Minecraft world.");
}

std::string move_to_free_name(const Path& unpacked, const Path& saves, std::string_view world) {
  auto name = fmt::format("{} (restored)", world);
  for (int number = 2; !move_without_replacing(unpacked, saves / name); ++number)
    name = fmt::format("{} (restored {})", world, number);
  return name;
}

std::string restore_world(ZipReader& archive, const Path& saves, std::string_view world) {
  // Restores take turns, so any other restore folder was left by a sudden end, and holds a world's worth of space.
  remove_unfinished_folders(saves, RESTORE_PREFIX);
  // Among the saves, so that the last step is one rename on one file system.
  const auto staging =
      with_context("Could not prepare restore folder", [&] { return StagingDir(saves, RESTORE_PREFIX); });
  const auto clean_up = [&] { remove_tree(staging.path()); };
  std::string name;
  try {
    const auto unpacked = extract_world_backup(archive, staging.path(), world);
    name = with_context("Could not finalize restored world", [&] { return move_to_free_name(unpacked, saves, world); });
  } catch (const Error& failure) {
    with_context(fmt::format("{} Temporary files could not be cleaned", failure.what()), clean_up);
    throw;
  }
  with_context("World restored but temporary files could not be cleaned", clean_up);
  return name;
}

}  // namespace

WorldRestoreResult worlds_restore(const AppHandle& app, std::string_view version, std::string_view file) {
  auto archive = open_backup(content_entry_path(content_dir(app, version, BACKUPS_FOLDER), file));
  const auto world = world_of_backup(file).value_or("");
  if (world.empty()) throw Error("This backup has an invalid name.");
  return {.restored_as = restore_world(archive, content_dir(app, version, SAVES_FOLDER), world),
          .worlds = worlds_list(app, version)};
}

}  // namespace orvel
