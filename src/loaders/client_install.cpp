#include "loaders/client_install.h"

#include "downloads/downloads.h"
#include "game/version_files.h"
#include "io/files.h"
#include "loaders/client_jar.h"
#include "loaders/client_manifest.h"
#include "profiles/client_files.h"
#include "settings/folders.h"

namespace orvel {
namespace {

struct ClientInstallRecord {
  std::optional<std::string> build;
  std::string channel;
  std::string id;
  std::string mc;
  std::optional<std::string> orvel_version;
  std::optional<std::string> sha256;

  void fields(auto& field) {
    field("build", build);
    field("channel", channel);
    field("id", id);
    field("mc", mc);
    field("orvelVersion", orvel_version);
    field("sha256", sha256);
  }
};

// The answer always names a channel.
ClientBuild find_build(const AppHandle& app, std::string_view version, const std::optional<std::string>& account_id) {
  const auto channel = client_channel(settings_get(app));
  emit_installer_progress(app, "Reading Orvel client manifest", 0, 1);
  auto build = select_client_build(fetch_client_manifest(app, channel, account_id), version, channel);
  if (!build) throw Error("Orvel has no valid {} client build for Minecraft {}.", channel, version);
  if (!build->channel) build->channel = channel;
  return *build;
}

void adopt_former_jar(const Path& jar) {
  const auto former = jar.parent_path() / FORMER_CLIENT_JAR;
  if (path_exists(jar) || !is_file(former)) return;
  with_context("Could not migrate the existing Ulmar client jar", [&] { move_replacing(former, jar); });
}

void save_install_record(const Path& profile_dir, const ClientBuild& build) {
  const ClientInstallRecord record{.build = build.build,
                                   .channel = *build.channel,
                                   .id = build.version,
                                   .mc = build.version,
                                   .orvel_version = build.client_version(),
                                   .sha256 = build.sha256};
  with_context("Could not save Orvel install metadata",
               [&] { replace_file(profile_dir / CLIENT_INSTALL_RECORD, pretty_json(record)); });
}

}  // namespace

ClientInstallResult install_orvel_client(AppHandle& app, DownloadState& downloads, const std::string& version,
                                         const std::optional<std::string>& account_id) {
  const auto root = game_dir(app);
  if (!VersionFiles(root, version).is_installed()) {
    throw Error("Install the vanilla Minecraft version before the Orvel client.");
  }
  const auto build = find_build(app, version, account_id);

  const auto profile_dir = root / "instances" / version;
  const auto jar = client_jar_path(profile_dir);
  with_context("Could not create Orvel instance mods directory", [&] { create_folders(jar.parent_path()); });
  adopt_former_jar(jar);
  const DownloadItem item{
      .url = build.url, .path = jar, .size = build.size, .sha1 = build.sha1, .sha256 = build.sha256};
  const auto downloaded = download_batch(app, downloads, "Downloading Orvel client", {item});
  save_install_record(profile_dir, build);

  emit_installer_progress(app, "Orvel client installed", 1, 1);
  return {.version = build.client_version().value_or(version),
          .build = build.build,
          .channel = *build.channel,
          .path = jar,
          .downloaded = downloaded};
}

}  // namespace orvel
