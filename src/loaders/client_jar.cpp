#include "loaders/client_jar.h"

#include "io/files.h"
#include "profiles/client_files.h"
#include "profiles/version_id.h"
#include "settings/folders.h"

namespace orvel {

Path client_jar_path(const Path& profile_dir) {
  return profile_dir / "mods" / CLIENT_JAR;
}

std::vector<std::string> orvel_client_installed_versions(const AppHandle& app) {
  const auto instances = game_dir(app) / "instances";
  const auto profiles = with_context(fmt::format("Could not read game instances at {}", instances),
                                     [&] { return list_folder(instances); });
  std::vector<std::string> versions;
  for (const auto& profile : profiles) {
    if (is_valid_version_id(profile.name) && is_file(client_jar_path(profile.path))) versions.push_back(profile.name);
  }
  return versions;
}

}  // namespace orvel
