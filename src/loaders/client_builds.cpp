#include "loaders/client_builds.h"

#include "base/digest.h"
#include "base/text.h"
#include "downloads/download_item.h"
#include "profiles/version_id.h"

namespace orvel {
namespace {

// True when the build is for that Minecraft version, and can be downloaded and verified.
bool is_valid_client_build(std::string_view version, const ClientBuild& build) {
  if (build.version != version || build.size == 0 || !is_hex(build.sha1, SHA1_HEX_DIGITS)) return false;
  if (build.sha256 && !is_hex(*build.sha256, SHA256_HEX_DIGITS)) return false;
  const auto url = Url::try_parse(build.url);
  return url && is_download_url(*url);
}

std::optional<ClientBuild> first_valid_build(const ClientBuilds& builds, std::string_view version,
                                             std::string_view channel) {
  for (const auto& build : builds) {
    const auto build_channel = build.channel ? std::string_view(*build.channel) : STABLE_CHANNEL;
    if (build_channel == channel && is_valid_client_build(version, build)) return build;
  }
  return std::nullopt;
}

}  // namespace

std::string client_channel(const Settings& settings) {
  const std::string stable(STABLE_CHANNEL);
  const auto channel = text_at(settings, "clientChannel").value_or(stable);
  if (channel == stable || channel == "beta") return channel;
  if (channel != "dev") throw Error("The configured Orvel client channel is invalid.");
  return bool_at(settings, "devChannel") == true ? channel : stable;
}

std::optional<ClientBuild> select_client_build(const ClientBuilds& builds, std::string_view version,
                                               std::string_view channel) {
  if (auto build = first_valid_build(builds, version, channel)) return build;
  return first_valid_build(builds, version, STABLE_CHANNEL);
}

std::vector<std::string> client_build_versions(const ClientBuilds& builds, std::string_view channel) {
  std::vector<std::string> versions;
  for (const auto& build : builds) {
    if (!is_valid_version_id(build.version) || is_one_of(build.version, versions)) continue;
    if (select_client_build(builds, build.version, channel)) versions.push_back(build.version);
  }
  return versions;
}

}  // namespace orvel
