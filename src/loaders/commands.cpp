#include "loaders/commands.h"

#include "loaders/client_install.h"
#include "loaders/client_jar.h"
#include "loaders/client_manifest.h"
#include "loaders/forge_versions.h"
#include "loaders/loader_install.h"

namespace orvel {

void register_loader_commands(Dispatcher& commands, AppHandle& app, DownloadState& downloads) {
  using AccountId = std::optional<std::string>;

  commands.task("install_loader", {"version", "loader"}, [&](std::string version, std::string loader) {
    return install_loader(app, downloads, version, loader);
  });
  commands.in_place("loader_profile_installed", {"version", "loader"}, [&](std::string version, std::string loader) {
    return loader_profile_installed(app, version, loader);
  });
  commands.task("forge_versions", [&] { return forge_versions(app); });
  commands.task("install_orvel_client", {"version", "accountId"}, [&](std::string version, AccountId account) {
    return install_orvel_client(app, downloads, version, account);
  });
  commands.task("orvel_client_versions", {"accountId"},
                [&](AccountId account) { return orvel_client_versions(app, account); });
  commands.in_place("orvel_client_versions_saved", [&] { return orvel_client_versions_saved(app); });
  commands.in_place("orvel_client_installed_versions", [&] { return orvel_client_installed_versions(app); });
}

}  // namespace orvel
