/*
 * Opens a Forge installer as a zip archive and works out which of two layouts it has. The install
 * profile is read first. If it holds both an install section and version details, the installer is
 * legacy: its library is unpacked and the inline details become the loader profile. Otherwise the
 * loader profile is read from a separate archive entry and nothing is written to disk. The
 * presence of embedded_library in the returned plan tells the caller which case applied.
 */
#include "loaders/forge_install_plan.h"

#include "base/text.h"
#include "downloads/downloads.h"
#include "io/zip.h"
#include "loaders/loader_libraries.h"

namespace orvel {
namespace {

// 16 << 20 is 16,777,216 bytes, or 16 MiB. It bounds how much of a JSON entry is read into memory.
constexpr uint64_t MAX_PROFILE_BYTES = 16 << 20;

struct ForgeEmbeddedInstall {
  // A Maven coordinate.
  std::string path;
  // The archive entry.
  std::string file_path;

  void fields(auto& field) {
    field("path", path);
    field("filePath", file_path);
  }
};

// Legacy installers have the first two; modern ones name the entry that holds their loader profile.
struct ForgeInstallProfile {
  std::optional<ForgeEmbeddedInstall> install;
  std::optional<LoaderProfile> version_info;
  std::optional<std::string> json;

  void fields(auto& field) {
    field("install", install);
    field("versionInfo", version_info);
    field("json", json);
  }
};

// Turns an entry that is not found into an error, so callers can use the result without a check.
// The same text introduces both a failed lookup and a missing entry.
ZipEntry required_entry(const ZipReader& archive, std::string_view name, std::string_view when_missing) {
  auto entry = with_context(when_missing, [&] { return archive.find(name); });
  if (!entry) throw Error("{}: {} is not in the archive", when_missing, name);
  return *entry;
}

ForgeInstallProfile read_install_profile(ZipReader& archive) {
  const auto entry = required_entry(archive, "install_profile.json", "Forge installer has no install profile");
  const auto text =
      with_context("Could not read Forge install profile", [&] { return archive.read(entry, MAX_PROFILE_BYTES); });
  return with_context("Could not parse Forge install profile", [&] { return parse_record<ForgeInstallProfile>(text); });
}

LoaderProfile read_version_profile(ZipReader& archive, std::string_view named_entry) {
  // Zip entry names are looked up without a leading slash, so "/version.json" becomes
  // "version.json".
  const auto name = trim_start_of(named_entry, "/");
  // Called only for its refusal of an unsafe name; the resulting path is not used.
  checked_loader_path({}, name);
  const auto entry = required_entry(archive, name, "Forge installer is missing its version profile");
  const auto text =
      with_context("Could not read Forge version profile", [&] { return archive.read(entry, MAX_PROFILE_BYTES); });
  return with_context("Could not parse Forge version profile", [&] { return parse_record<LoaderProfile>(text); });
}

void unpack_embedded_library(ZipReader& archive, const ForgeEmbeddedInstall& library, const Path& game_dir,
                             const Clock& clock) {
  // A coordinate such as "group:name:1.0" becomes group/name/1.0/name-1.0.jar below libraries. The
  // path is checked before any folder is created.
  const auto destination = checked_loader_path(game_dir / "libraries", loader_maven_path(library.path));
  with_context("Could not create Forge library directory", [&] { create_folders(destination.parent_path()); });
  remove_stale_staged_files(clock, destination.parent_path());
  const auto entry = required_entry(archive, library.file_path, "Forge installer is missing its embedded library");
  auto staged = with_context("Could not write embedded Forge library", [&] { return StagedFile(destination); });
  with_context("Could not extract embedded Forge library", [&] {
    // Extraction goes to the staged file, and commit comes last, so a failure halfway does not
    // leave a partial jar under the final name.
    archive.extract(entry, staged.file());
    staged.commit();
  });
}

}  // namespace

ForgeInstallPlan read_forge_installer_profile(const Path& installer, const Path& game_dir, const Clock& clock) {
  auto file = with_context("Could not open the Forge installer", [&] { return File::open(installer); });
  auto archive = with_context("Forge installer is invalid", [&] { return ZipReader(std::move(file)); });
  const auto described = read_install_profile(archive);
  // Both parts are needed for the legacy way; with just one of them the installer is treated as
  // modern.
  if (!described.install || !described.version_info) {
    return {.profile = read_version_profile(archive, described.json.value_or("/version.json"))};
  }
  unpack_embedded_library(archive, *described.install, game_dir, clock);
  return {.profile = *described.version_info, .embedded_library = described.install->path};
}

}  // namespace orvel
