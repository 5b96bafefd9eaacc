// The published builds of the Orvel client, the channel that the player follows, and the choice between builds.
#pragma once

#include "base/json_record.h"
#include "settings/settings.h"

namespace orvel {

inline constexpr std::string_view STABLE_CHANNEL = "stable";

struct ClientBuild {
  // Of Minecraft.
  std::string version;
  std::string url;
  std::string sha1;
  std::optional<std::string> sha256;
  uint64_t size = 0;
  // None means stable.
  std::optional<std::string> channel;
  std::optional<std::string> build;
  std::optional<std::string> orvel_version;
  std::optional<std::string> ulmar_version;

  // The client's own version, under whichever name it was published.
  const std::optional<std::string>& client_version() const { return orvel_version ? orvel_version : ulmar_version; }

  void fields(auto& field) {
    field("version", version);
    field("url", url);
    field("sha1", sha1);
    field("sha256", sha256);
    field("size", size);
    field("channel", channel);
    field("build", build);
    field("orvelVersion", orvel_version);
    field("ulmarVersion", ulmar_version);
  }
};

using ClientBuilds = std::vector<ClientBuild>;

// "stable", "beta" or "dev"; the last counts as stable unless development builds are switched on.
std::string client_channel(const Settings& settings);

// The first valid build of the channel, else the first valid stable one.
std::optional<ClientBuild> select_client_build(const ClientBuilds& builds, std::string_view version,
                                               std::string_view channel);

// The Minecraft versions for which a build would be selected, in the order of their first mention.
std::vector<std::string> client_build_versions(const ClientBuilds& builds, std::string_view channel);

}  // namespace orvel
