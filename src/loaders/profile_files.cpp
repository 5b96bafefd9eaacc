#include "loaders/profile_files.h"

#include "base/text.h"
#include "io/files.h"

namespace orvel {

Error unsupported_loader() {
  return Error("Choose a supported Minecraft loader.");
}

Path loader_profile_path(const VersionFiles& version, std::string_view loader) {
  if (loader == FORGE_LOADER) return version.folder() / "forge.json";
  if (!is_one_of(loader, std::array{FABRIC_LOADER, LEGACY_FABRIC_LOADER, ORVEL_LOADER})) throw unsupported_loader();
  return version.folder() / (version.id() + "-loader.json");
}

void save_forge_profile(const VersionFiles& version, std::string_view build, const LoaderProfile& profile) {
  const Json document{{"build", build}, {"profile", as_json(profile)}};
  with_context("Could not save Forge profile",
               [&] { replace_file(loader_profile_path(version, FORGE_LOADER), pretty_json(document)); });
}

void save_fabric_profile(const VersionFiles& version, const LoaderProfile& profile) {
  with_context("Could not save loader profile",
               [&] { replace_file(loader_profile_path(version, FABRIC_LOADER), pretty_json(profile)); });
}

std::optional<std::string> read_installed_forge_build(const VersionFiles& version) {
  const auto document = attempt([&] { return parse_json(read_file(loader_profile_path(version, FORGE_LOADER))); });
  return document ? text_at(*document, "build") : std::nullopt;
}

}  // namespace orvel
