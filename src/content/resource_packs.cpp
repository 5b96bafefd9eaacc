/*
 * Lists, adds and removes the packs in a profile's folder. Folders and zip files differ mainly in
 * how a file at their root is read, so each hands its own reader to one shared function that
 * describes the pack. An added file is staged first, checked there and committed only under a free
 * name. Adding and removing both end with a fresh listing.
 */
#include "content/resource_packs.h"

#include "base/text.h"
#include "base/unicode.h"
#include "content/content_folders.h"
#include "content/pack_description.h"
#include "io/picture_size.h"
#include "io/png.h"
#include "mods/jar_entries.h"
#include "platform/trash.h"
#include "profiles/profile_folders.h"

namespace orvel {
namespace {

constexpr std::string_view PACK_METADATA = "pack.mcmeta";
constexpr std::string_view PACK_ICON = "pack.png";
constexpr uint64_t MAX_METADATA_BYTES = 1024 * 1024;
// One byte under 256 KiB: an icon of 262,143 bytes is still read, one of 262,144 is not.
constexpr uint64_t MAX_ICON_BYTES = 256 * 1024 - 1;
constexpr size_t MAX_DROPPED_PACKS = 50;
constexpr uint64_t MAX_DROPPED_PACK_BYTES = 256 * 1024 * 1024;

// A file at the pack's root; nothing when it is missing, unreadable or larger than `cap`.
using PackFileReader = std::function<std::optional<std::string>(std::string_view name, uint64_t cap)>;

ResourcePackEntry describe_pack(const FolderEntry& entry, uint64_t size, const PackFileReader& read,
                                CheckedPictures& pictures) {
  const auto file = utf8_lossy(entry.name);
  // The suffix is matched in any case and cut by length: "Stone.ZIP" has 9 characters, less 4,
  // which leaves "Stone". `file` keeps the full name, which packs_remove needs to find the entry.
  const auto suffix_length = ends_with_ignore_case(file, ZIP_SUFFIX) ? ZIP_SUFFIX.size() : 0;
  // Missing, unreadable or oversized metadata is passed on as empty text rather than raised as an
  // error.
  const auto metadata = parse_json_descriptor(read(PACK_METADATA, MAX_METADATA_BYTES).value_or(""));
  auto icon = read(PACK_ICON, MAX_ICON_BYTES);
  return {.file = file,
          .name = file.substr(0, file.size() - suffix_length),
          .description = pack_description(member(member(metadata, "pack"), "description")),
          .icon = icon ? pictures.address_of(std::move(*icon)) : std::nullopt,
          .size = size,
          .folder = entry.info.is_folder()};
}

// The size is that of the folder as a whole, where a zip pack reports its own file size. attempt()
// turns a failed read into nothing, as the reader's contract asks.
ResourcePackEntry read_folder_pack(const FolderEntry& entry, CheckedPictures& pictures) {
  return describe_pack(
      entry, folder_size(entry.path),
      [&](std::string_view name, uint64_t cap) { return attempt([&] { return read_file(entry.path / name, cap); }); },
      pictures);
}

// A file that does not open as a zip throws here, and list_resource_packs then leaves it out. The
// reader borrows `archive`, which is fine because describe_pack uses it only during the call.
ResourcePackEntry read_zip_pack(const FolderEntry& entry, CheckedPictures& pictures) {
  auto file = with_context(fmt::format("Could not open pack {}", entry.name), [&] { return File::open(entry.path); });
  auto archive = with_context(fmt::format("{} is not a valid resource pack archive", entry.name),
                              [&] { return ZipReader(std::move(file)); });
  return describe_pack(
      entry, entry.info.size,
      [&](std::string_view name, uint64_t cap) { return read_zip_entry_capped(archive, name, cap); }, pictures);
}

ResourcePackList list_resource_packs(const Path& folder, CheckedPictures& pictures) {
  ResourcePackList packs;
  for (const auto& entry : with_context("Could not list resource packs", [&] { return list_folder(folder); })) {
    // A zip must be a file with the suffix, while a folder passes under any name. Everything else
    // is skipped without a log entry.
    const bool is_zip = entry.info.is_file() && ends_with_ignore_case(entry.name, ZIP_SUFFIX);
    if (!is_zip && !entry.info.is_folder()) continue;
    // Guards each pack separately, so that one broken archive costs only its own entry and not the
    // whole list.
    log_failure(fmt::format("Skipping unreadable resource pack {}", entry.name),
                [&] { packs.push_back(is_zip ? read_zip_pack(entry, pictures) : read_folder_pack(entry, pictures)); });
  }
  // Stable, because names can be equal here: a folder "Stone" and a file "Stone.zip" share the
  // name "Stone" and keep the order in which the folder listed them.
  std::ranges::stable_sort(packs, compare_names_ci, &ResourcePackEntry::name);
  return packs;
}

// Asks for the metadata at the archive's root, so a zip that wraps the pack in another folder does
// not count. Any error while opening also means no.
bool is_resource_pack(const Path& file) {
  return attempt([&] { return ZipReader(file).find(PACK_METADATA).has_value(); }).value_or(false);
}

bool add_pack(const Path& folder, IncomingContentFile& file) {
  // The name is checked first, as it costs nothing; staging may copy up to 256 MiB.
  if (!ends_with_ignore_case(file.name, ZIP_SUFFIX) || !is_content_name(file.name)) return false;
  return with_context(fmt::format("Could not add resource pack {}", file.name), [&] {
    auto staged = file.stage(folder, MAX_DROPPED_PACK_BYTES);
    // The name is tested here, yet another file can still take it before the commit. The commit
    // therefore refuses to replace, and its answer decides whether the pack was added.
    if (!staged || !is_resource_pack(staged->path()) || path_taken(folder / file.name)) return false;
    return staged->commit_without_replacing();
  });
}

}  // namespace

ResourcePackList packs_list(const AppHandle& app, std::string_view version) {
  return list_resource_packs(content_dir(app, version, RESOURCE_PACKS_FOLDER), app.pictures);
}

void packs_folder(AppHandle& app, std::string_view version) {
  const auto folder = content_dir(app, version, RESOURCE_PACKS_FOLDER);
  with_context("Could not open resource packs folder", [&] { app.desktop.opener.open_path(folder); });
}

ResourcePackList packs_remove(const AppHandle& app, std::string_view version, std::string_view file) {
  const auto folder = profile_subdir(instance_dir(app, version), RESOURCE_PACKS_FOLDER);
  const auto pack = content_entry_path(folder, file);
  // An entry that is already gone, for example deleted since the page was drawn, gets this message
  // instead of a failure from the trash.
  if (!entry_metadata(pack)) throw Error("Choose a regular resource pack to move to the trash.");
  with_context("Could not move resource pack to the trash", [&] { move_to_trash(app.folders, pack); });
  return list_resource_packs(folder, app.pictures);
}

PacksAddResult packs_add_files(const AppHandle& app, std::string_view version, std::vector<IncomingContentFile> files) {
  const auto folder = content_dir(app, version, RESOURCE_PACKS_FOLDER);
  PacksAddResult result;
  for (size_t position = 0; position < files.size(); ++position) {
    // The position is tested first, so files past the limit are rejected without being staged: of
    // 52 files, the last two. An error from add_pack ends the whole call, but packs committed
    // before it stay in the folder.
    const bool added = position < MAX_DROPPED_PACKS && add_pack(folder, files[position]);
    (added ? result.added : result.rejected).push_back(files[position].name);
  }
  result.packs = list_resource_packs(folder, app.pictures);
  return result;
}

}  // namespace orvel
