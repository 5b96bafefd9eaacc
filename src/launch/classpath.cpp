/*
 * Resolves the libraries of a version and its loader to files on disk and puts them in classpath
 * order. The loader's are resolved first, though they go last, because their keys decide which of
 * the version's libraries are left out. An entry that does not apply to this host is skipped,
 * while a needed file that is missing ends the launch with an error.
 */
#include "launch/classpath.h"

#include <set>

#include "base/error.h"
#include "base/text.h"
#include "game/manifest_paths.h"
#include "io/files.h"

namespace orvel {
namespace {

constexpr ManifestPathTexts METADATA_PATH_TEXTS{
    .invalid_coordinate = "Minecraft metadata contains an invalid Maven coordinate.",
    .unsafe_path = "Minecraft metadata contains an unsafe path."};

std::string library_name(const Json& library) {
  auto name = text_at(library, "name");
  if (!name) throw Error("Minecraft metadata contains a library without a name.");
  return *name;
}

// "group:artifact"
std::string library_key(const Json& library) {
  const auto name = library_name(library);
  // Cuts at the second colon: "org.ow2.asm:asm:9.6" gives "org.ow2.asm:asm". A classifier behind
  // the version is cut as well, so variants of one artifact share a key. With fewer than two
  // colons the whole name is the key.
  return name.substr(0, name.find(':', name.find(':') + 1));
}

// Such an entry was unpacked by the install.
bool is_natives_only(const Json& library) {
  const auto& natives = member(library, "natives");
  return natives.is_object() && !natives.empty() && member(member(library, "downloads"), "artifact").is_null();
}

// Nothing for a library that does not belong on this host's classpath.
std::optional<Path> resolve_library(const Path& game_dir, const Json& library, const GameHost& host) {
  const auto name = library_name(library);
  // Comes before the file check, since a library meant for another system need not be on this
  // disk.
  if (!launch_rules_allow(member(library, "rules"), host) || is_natives_only(library)) return std::nullopt;

  auto relative = text_at(member(member(library, "downloads"), "artifact"), "path");
  // An entry without a download path is located by its Maven coordinate.
  if (!relative) relative = maven_library_path(name, std::nullopt, METADATA_PATH_TEXTS);
  if (!relative->ends_with(".jar")) return std::nullopt;

  auto path = checked_manifest_path(game_dir / "libraries", *relative, METADATA_PATH_TEXTS);
  if (!is_file(path)) throw Error("A required Minecraft library is missing: {}", *relative);
  return path;
}

void append_once(std::vector<Path>& paths, const Path& path) {
  // A linear search in a vector and not a set, because the order of the classpath must be kept.
  if (!is_one_of(path, paths)) paths.push_back(path);
}

}  // namespace

std::vector<Path> build_classpath(const Path& game_dir, const LaunchDocuments& documents, const GameHost& host) {
  const auto& version_libraries = member(documents.metadata, "libraries");
  if (!version_libraries.is_array()) throw Error("Minecraft metadata contains no library list.");

  std::vector<Path> loader_paths;
  std::set<std::string> loader_keys;
  for (const auto& library : elements(member(documents.loader_profile, "libraries"))) {
    if (const auto path = resolve_library(game_dir, library, host)) {
      loader_paths.push_back(*path);
      // The key is noted only for a library that resolved. One that the rules exclude here must
      // not push out the version's copy, or neither would be on the classpath.
      loader_keys.insert(library_key(library));
    }
  }

  std::vector<Path> classpath;
  for (const auto& library : version_libraries) {
    // Skipped before it is resolved, so a replaced library may be missing from the disk.
    if (loader_keys.contains(library_key(library))) continue;
    if (const auto path = resolve_library(game_dir, library, host)) append_once(classpath, *path);
  }
  for (const auto& path : loader_paths) {
    append_once(classpath, path);
  }
  return classpath;
}

}  // namespace orvel
