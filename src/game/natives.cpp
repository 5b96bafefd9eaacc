/*
 * Unpacks the native jars into a staging folder within the version's folder, then exchanges that
 * for the natives folder by way of a backup. The natives folder is not touched until the last jar
 * has been unpacked, so a damaged archive leaves the former files alone.
 */
#include "game/natives.h"

#include "base/text.h"
#include "downloads/progress.h"
#include "io/names.h"
#include "io/staging.h"
#include "io/zip.h"

namespace orvel {
namespace {

constexpr std::string_view STAGING_PREFIX = "natives-staging-";
constexpr std::string_view BACKUP_PREFIX = "natives-backup-";

// Nothing for an entry that is not unpacked.
std::optional<std::string> native_file_name(const ZipEntry& entry, const std::vector<std::string>& exclude) {
  // Compared with the full entry name: "META-INF/" drops "META-INF/MANIFEST.MF" but not
  // "lib/META-INF/x".
  const auto is_excluded = [&](const std::string& prefix) { return entry.name.starts_with(prefix); };
  if (entry.is_folder() || std::ranges::any_of(exclude, is_excluded)) return std::nullopt;
  // "windows/x64/lwjgl.dll" becomes "lwjgl.dll". Without a slash the search gives `npos`, and
  // adding 1 wraps to 0, which keeps the whole name. Entries that share a bare name share a
  // target, so the later one wins.
  auto name = entry.name.substr(entry.name.find_last_of("/\\") + 1);
  if (!is_child_name(name)) return std::nullopt;
  return name;
}

void swap_natives(const Path& staged, const VersionFiles& version) {
  auto backup = with_context("Could not stage previous Minecraft native files",
                             [&] { return StagingDir(version.folder(), BACKUP_PREFIX); });
  const auto previous = backup.path() / "previous";
  const bool had_natives = with_context("Could not move previous Minecraft native files", [&] {
    // A first install has nothing to set aside. The answer tells the handler below whether there
    // is anything to put back.
    if (!inspect_entry(version.natives())) return false;
    move_replacing(version.natives(), previous);
    return true;
  });
  try {
    move_replacing(staged, version.natives());
  } catch (const Error& cause) {
    // Either nothing was moved away or it has been put back. `attempt` turns a second failure into
    // false, so `cause` is still the error that gets reported.
    if (!had_natives || attempt([&] { move_replacing(previous, version.natives()); })) {
      throw Error("Could not replace Minecraft native files: {}", cause.what());
    }
    // By now the backup folder holds the former files and could not be moved back, so it has to
    // outlive this call.
    throw Error("Could not replace Minecraft native files: {}. Previous files remain in {}.", cause.what(),
                backup.keep());
  }
}

}  // namespace

void extract_natives(const NativesJar& jar, const Path& destination) {
  auto file = with_context("Could not open Minecraft native library", [&] { return File::open(jar.path); });
  auto archive = with_context("Minecraft native library is invalid", [&] { return ZipReader(std::move(file)); });
  for (const auto& entry : with_context("Could not read Minecraft native library", [&] { return archive.entries(); })) {
    const auto name = native_file_name(entry, jar.exclude);
    if (!name) continue;
    with_context("Could not extract Minecraft native file", [&] {
      // Without `commit` the target's name is not taken, so an entry that fails midway does not
      // leave half a library there.
      StagedFile target(destination / *name);
      archive.extract(entry, target.file());
      target.commit();
    });
  }
}

void replace_version_natives(const AppHandle& app, const VersionFiles& version, const std::vector<NativesJar>& jars) {
  // Installs of one version take turns, so any such folder was left by a sudden end or a failed swap, and what it
  // holds is made again from the libraries.
  for (const auto prefix : {STAGING_PREFIX, BACKUP_PREFIX})
    remove_unfinished_folders(version.folder(), prefix);
  const auto staging = with_context("Could not stage Minecraft native files",
                                    [&] { return StagingDir(version.folder(), STAGING_PREFIX); });
  emit_installer_progress(app, "Preparing native libraries", 0, jars.size());
  for (const auto& jar : jars)
    extract_natives(jar, staging.path());
  swap_natives(staging.path(), version);
}

}  // namespace orvel
