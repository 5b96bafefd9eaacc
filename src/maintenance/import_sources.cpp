/*
 * Finds what can be copied into a profile from earlier game folders. Candidate folders are
 * gathered in order of precedence, each is scanned for known files and for folder entries that
 * pass a part's test, and the results are merged so that the first source to offer a place wins.
 * The order of the sources therefore decides which copy is imported.
 */
#include "maintenance/import_sources.h"

#include "base/text.h"
#include "io/files.h"
#include "profiles/version_id.h"
#include "settings/folders.h"
#include "settings/settings.h"

namespace orvel {
namespace {

bool is_file_of_type(const FolderEntry& entry, std::string_view extension) {
  return entry.info.is_file() && equals_ignore_case(entry.path.extension().string(), extension);
}

bool is_world(const FolderEntry& entry) {
  return entry.info.is_folder() && is_plain_file(entry.path / "level.dat");
}

bool is_screenshot(const FolderEntry& entry) {
  return is_file_of_type(entry, ".png");
}

bool is_resource_pack(const FolderEntry& entry) {
  return entry.info.is_folder() || is_file_of_type(entry, ".zip");
}

// The extension of "a.jar.disabled" is only ".disabled", so switched-off mods are recognised by
// the end of the whole name.
bool is_mod(const FolderEntry& entry) {
  return is_file_of_type(entry, ".jar") || (entry.info.is_file() && ends_with_ignore_case(entry.name, ".jar.disabled"));
}

struct FilePart {
  const char* id;
  const char* file;
};

struct FolderPart {
  const char* id;
  const char* folder;
  bool (*qualifies)(const FolderEntry&);
};

constexpr FilePart FILE_PARTS[] = {{"servers", "servers.dat"}, {"options", "options.txt"}};
constexpr FolderPart FOLDER_PARTS[] = {{"worlds", "saves", is_world},
                                       {"screenshots", "screenshots", is_screenshot},
                                       {"resourcepacks", "resourcepacks", is_resource_pack},
                                       {"mods", "mods", is_mod}};

// The relative path is the place in the game folder, not the part's id: a world "Base" gets
// "saves/Base" under the id "worlds".
std::vector<ImportItem> scan_import_parts(const Path& source) {
  std::vector<ImportItem> items;
  for (const auto& [id, file] : FILE_PARTS) {
    if (is_plain_file(source / file)) items.push_back({source / file, file, id});
  }
  for (const auto& [id, folder, qualifies] : FOLDER_PARTS) {
    for (const auto& entry : list_folder_sorted(source / folder)) {
      if (qualifies(entry)) items.push_back({entry.path, Path(folder) / entry.name, id});
    }
  }
  return items;
}

std::vector<Path> earlier_game_dirs(const AppHandle& app) {
  std::vector folders{app.folders.roaming / ".orvel", legacy_game_dir(app)};
  const auto previous = attempt([&] { return parse_json(read_file(previous_settings_path(app))); }).value_or(Json());
  const Path chosen = text_at(previous, "gameDir").value_or("");
  // Goes to the front, so that a folder the user chose outranks the default ones. A missing or
  // unreadable setting leaves an empty path, which is not absolute and is dropped here.
  if (chosen.is_absolute()) folders.insert(folders.begin(), chosen);
  return folders;
}

// Each level is checked before the path is resolved, because the canonical path no longer shows
// whether a link was followed on the way.
std::optional<Path> real_profile_in(const Path& game, std::string_view version) {
  const auto profile = game / "instances" / version;
  if (!is_plain_folder(game) || !is_plain_folder(game / "instances") || !is_plain_folder(profile)) return std::nullopt;
  return attempt([&] { return canonical_path(profile); });
}

std::vector<Path> find_import_sources(const AppHandle& app, std::string_view version) {
  const auto own_profile = game_dir(app) / "instances" / version;
  // Stays empty when the profile does not exist yet; every source then counts as different from
  // it.
  const auto destination = attempt([&] { return canonical_path(own_profile); });
  std::vector<Path> sources;
  for (const auto& game : earlier_game_dirs(app)) {
    const auto profile = real_profile_in(game, version);
    // Canonical paths are compared, so two spellings of one folder give one source, and a profile
    // is never imported into itself.
    if (profile && profile != destination && !is_one_of(*profile, sources)) sources.push_back(*profile);
  }
  // Comes last and so yields to any launcher profile. It has no folder per version, and is offered
  // whatever `version` is.
  if (const auto vanilla = app.folders.home / ".minecraft"; is_plain_folder(vanilla)) sources.push_back(vanilla);
  return sources;
}

}  // namespace

// Stricter than a valid id alone: "1.21." fails for its final dot and "fabric-1.21" for its first
// letter.
void check_setup_profile(std::string_view version) {
  if (!is_valid_version_id(version) || !is_ascii_digit(version.front()) || version.ends_with('.')) {
    throw Error("Invalid Minecraft profile");
  }
}

Importable find_importable(const AppHandle& app, std::string_view version) {
  Importable found;
  std::set<Path> places;
  for (const auto& source : find_import_sources(app, version)) {
    const auto items = scan_import_parts(source);
    if (!items.empty()) found.sources.push_back(source);
    for (const auto& item : items) {
      // With "options.txt" in two sources, the second insert fails and the later copy is dropped.
      // Its source stays listed even if all its items are lost this way.
      if (places.insert(item.relative).second) found.items.push_back(item);
    }
  }
  return found;
}

}  // namespace orvel
