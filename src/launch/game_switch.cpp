#include "launch/game_switch.h"

#include "accounts/session.h"
#include "base/text.h"
#include "io/files.h"
#include "logs/log_tags.h"
#include "settings/folders.h"
#include "settings/settings.h"

namespace orvel {
namespace {

constexpr std::string_view FOLDER_PREFIX = "account-switch-";
constexpr size_t KEY_BYTES = 16;
constexpr size_t NONCE_DIGITS = 32;

Json refusal() {
  return {{"ok", false}, {"error", "Sign into this account again in Orvel."}};
}

Json grant(const LaunchCredentials& player) {
  return {{"ok", true},
          {"name", player.name},
          {"uuid", player.uuid},
          {"type", player.account_type},
          {"accessToken", player.access_token.reveal()},
          {"orvelToken", player.session_token.reveal()},
          {"ulmarToken", player.session_token.reveal()}};
}

}  // namespace

std::shared_ptr<const SwitchChannel> create_switch_channel(const AppHandle& app) {
  const auto parent = app_data_dir(app);
  create_folders(parent);
  return std::make_shared<SwitchChannel>(Secret(random_hex(KEY_BYTES)), StagingDir(parent, FOLDER_PREFIX));
}

std::optional<SwitchRequest> parse_switch_request(const SwitchChannel& channel, const ConsoleLine& line) {
  const auto parts = split_once(extract_log_tag(line, SWITCH_TAG).value_or(""), " ");
  if (!parts || Secret(parts->first) != channel.key) return std::nullopt;
  auto request = attempt([&] { return parse_record<SwitchRequest>(parts->second); });
  if (!request || !is_uuid(request->id) || !is_hex(request->nonce, NONCE_DIGITS)) return std::nullopt;
  return request;
}

void answer_switch_request(const AppHandle& app, const SwitchChannel& channel, const SwitchRequest& request) {
  const auto path = channel.dir.path() / (request.nonce + ".json");
  if (path_taken(path)) return;
  const auto player = attempt([&] { return launch_credentials(app, request.id); });
  if (player) settings_set(app, {{"tauriAccountId", request.id}});
  create_file_once(path, json_text(player ? grant(*player) : refusal()), Access::owner_only);
}

void remove_leftover_switch_channels(const AppHandle& app) {
  for (const auto& entry : list_folder_sorted(app_data_dir(app))) {
    if (!entry.name.starts_with(FOLDER_PREFIX)) continue;
    log_failure("Could not remove an account switch folder", [&] { remove_tree(entry.path); });
  }
}

}  // namespace orvel
