/*
 * Finds the worlds in a profile's saves folder and describes each one from its level file. The
 * listing keeps the subfolders that hold such a file, turns each into an entry and sorts the
 * result by the time last played. The name is searched for in the unpacked bytes, and a level file
 * that cannot be read or unpacked leads to fallback values instead of an error.
 */
#include "content/worlds.h"

#include "base/text.h"
#include "base/unicode.h"
#include "content/content_folders.h"
#include "io/gzip.h"

namespace orvel {
namespace {

constexpr std::string_view LEVEL_FILE = "level.dat";
// Given to both the file read and gunzip, so it bounds the packed bytes and the unpacked ones
// alike.
constexpr size_t MAX_LEVEL_BYTES = 64 * 1024 * 1024;
constexpr size_t NAME_LENGTH_BYTES = 2;

// A search instead of a parse, so that it holds for every version of the game and whatever mods add to the file.
std::optional<std::string> find_level_name(std::string_view level) {
  const auto around_key = split_once(level, "LevelName");
  if (!around_key || around_key->second.size() < NAME_LENGTH_BYTES) return std::nullopt;
  const auto value = around_key->second;
  // The length is big-endian: bytes 00 05 give 5, and 01 02 give 258. The casts keep bytes from
  // 0x80 up from counting as negative where char is signed.
  const size_t length = static_cast<uint8_t>(value[0]) << 8 | static_cast<uint8_t>(value[1]);
  const auto name = value.substr(NAME_LENGTH_BYTES, length);
  // substr stops silently at the end of the data, so a short result means that the declared length
  // runs past it. Such a name is dropped, not shown cut off.
  if (name.size() < length) return std::nullopt;
  return std::string(trim(utf8_lossy(name)));
}

WorldEntry describe_world(const FolderEntry& world) {
  const auto level_file = world.path / LEVEL_FILE;
  const auto level = attempt([&] { return gunzip(read_file(level_file, MAX_LEVEL_BYTES), MAX_LEVEL_BYTES); });
  // attempt wraps an optional in another one; value_or flattens them, so a failed look and an
  // absent file both give a last_played of 0.
  const auto level_info = attempt([&] { return inspect_target(level_file); }).value_or(std::nullopt);
  const auto folder = utf8_lossy(world.name);
  return {.folder = folder,
          .name = (level ? find_level_name(*level) : std::nullopt).value_or(folder),
          .last_played = level_info ? last_modified(*level_info) : 0,
          .size = folder_size_so_far(world.path)};
}

}  // namespace

bool is_world_folder(const Path& folder) {
  return is_file(folder / LEVEL_FILE);
}

std::vector<WorldEntry> worlds_list(const AppHandle& app, std::string_view version) {
  const auto saves = content_dir(app, version, SAVES_FOLDER);
  std::vector<WorldEntry> worlds;
  for (const auto& entry : with_context("Could not list worlds", [&] { return list_folder(saves); })) {
    if (entry.info.is_folder() && is_world_folder(entry.path)) worlds.push_back(describe_world(entry));
  }
  // Worlds without a known time have 0 and so sink to the end. Being stable, the sort leaves equal
  // times in the order of the listing.
  std::ranges::stable_sort(worlds, std::greater(), &WorldEntry::last_played);
  return worlds;
}

void worlds_folder(AppHandle& app, std::string_view version) {
  const auto saves = content_dir(app, version, SAVES_FOLDER);
  with_context("Could not open worlds folder", [&] { app.desktop.opener.open_path(saves); });
}

}  // namespace orvel
