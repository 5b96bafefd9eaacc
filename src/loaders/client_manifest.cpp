#include "loaders/client_manifest.h"

#include "accounts/api_address.h"
#include "accounts/renewal.h"
#include "accounts/session.h"
#include "loaders/saved_client_versions.h"

namespace orvel {
namespace {

constexpr std::string_view MANIFEST_PATH = "/api/v1/client/manifest";
constexpr Duration MANIFEST_TIMEOUT = 12s;

struct ClientManifest {
  ClientBuilds builds;

  void fields(auto& field) { field("builds", builds); }
};

ServiceAnswer request_manifest(const AppHandle& app, std::optional<AccountSession> session) {
  const auto url = orvel_api_url(session ? session->api_base_url : api_base(app), MANIFEST_PATH);
  const auto client = orvel_api_client(app.clock, MANIFEST_TIMEOUT);
  const bool is_signed_in = session && !session->session_token().empty();
  const auto send = [&] {
    HttpRequest request{.url = url.text()};
    if (is_signed_in) request.bearer(session->session_token().reveal());
    return send_credentialed(app, client, std::move(request));
  };

  auto answer = with_context("Could not reach the Orvel client manifest", send);
  if (!is_signed_in || answer.status() != HTTP_UNAUTHORIZED) return answer;
  // At start-up other requests are refused at the same moment, and two renewals of one account would undo each other.
  const std::lock_guard lock(ACCOUNT_OPERATION_LOCK);
  renew_refused_session(app, client, *session);
  return with_context("Could not retry the Orvel client manifest", send);
}

}  // namespace

ClientBuilds fetch_client_manifest(const AppHandle& app, std::string_view channel,
                                   const std::optional<std::string>& account_id) {
  const auto answer =
      request_manifest(app, load_account_session(app, channel == STABLE_CHANNEL ? std::nullopt : account_id));
  if (!answer.ok()) throw Error("Orvel client manifest request failed with HTTP {}.", answer.status());
  const auto body = with_context("Could not read the Orvel client manifest response", [&] { return answer.body(); });
  return with_context("Could not parse the Orvel client manifest JSON",
                      [&] { return parse_record<ClientManifest>(body).builds; });
}

std::vector<std::string> orvel_client_versions(const AppHandle& app, const std::optional<std::string>& account_id) {
  const auto channel = client_channel(settings_get(app));
  auto versions = client_build_versions(fetch_client_manifest(app, channel, account_id), channel);
  save_client_versions(app, channel, versions);
  return versions;
}

std::optional<std::vector<std::string>> orvel_client_versions_saved(const AppHandle& app) {
  return saved_client_versions(app, client_channel(settings_get(app)));
}

}  // namespace orvel
