#include "accounts/renewal.h"

#include "accounts/session.h"
#include "accounts/store.h"

namespace orvel {
namespace {

struct OrvelAuthResponse {
  Secret token;
  std::optional<OrvelUser> user;

  void fields(auto& field) {
    field("token", token);
    field("user", user);
  }
};

HttpRequest minecraft_request(const AppHandle& app, std::string_view base, const Secret& minecraft_token) {
  return auth_request(app, base, "minecraft", {{"accessToken", minecraft_token.reveal()}});
}

HttpRequest renewal_request(const AppHandle& app, const AccountSession& session) {
  if (session.account.is_microsoft()) return minecraft_request(app, session.api_base_url, session.secret.access_token);
  const auto& key = session.secret.guest_key;
  if (!key) throw Error("Sign in to this guest account again to restore its recovery key.");
  return auth_request(app, session.api_base_url, "guest", {{"username", session.account.name}, {"key", key->reveal()}});
}

ServiceAnswer send_sign_in(const AppHandle& app, const HttpClient& client, HttpRequest request) {
  return with_context("Could not reach the Orvel sign-in API",
                      [&] { return send_credentialed(app, client, std::move(request)); });
}

OrvelAuthResponse read_sign_in(const ServiceAnswer& answer) {
  auto response =
      with_context("Could not parse the Orvel sign-in response", [&] { return answer.read<OrvelAuthResponse>(); });
  if (response.token.empty()) throw Error("Orvel sign-in returned an empty session token.");
  return response;
}

}  // namespace

void renew_orvel_session(const AppHandle& app, const HttpClient& client, AccountSession& session) {
  const auto answer = send_sign_in(app, client, renewal_request(app, session));
  if (!answer.ok()) throw Error("Orvel sign-in failed with HTTP {}.", answer.status());
  auto response = read_sign_in(answer);
  const bool is_same_user = response.user && bare_uuid(response.user->uuid) == bare_uuid(session.account_id());
  if (session.account.is_offline() && !is_same_user) {
    throw Error("Orvel did not renew the selected guest account. Sign in again.");
  }

  auto secret = session.secret;
  secret.orvel_token = std::move(response.token);
  save_refreshed_session(app, session, std::move(secret));
}

void renew_refused_session(const AppHandle& app, const HttpClient& client, AccountSession& session) {
  auto stored = read_stored_session(app, session.account_id(), "The account was removed before it could be renewed.");
  // The request is repeated at the server that refused it, whatever the settings say by now.
  stored.api_base_url = session.api_base_url;
  // The token decides, not the secret text: a Microsoft refresh changes the text and keeps the refused token.
  if (stored.session_token() == session.session_token()) renew_orvel_session(app, client, stored);
  session = std::move(stored);
}

bool renew_active_session(const AppHandle& app) {
  const std::lock_guard lock(ACCOUNT_OPERATION_LOCK);
  auto session = load_selected_session(app);
  if (session) renew_orvel_session(app, orvel_api_client(), *session);
  return session.has_value();
}

Secret sign_in_to_orvel(const AppHandle& app, std::string_view base, const Secret& minecraft_token) {
  const auto answer = send_sign_in(app, orvel_api_client(), minecraft_request(app, base, minecraft_token));
  if (answer.ok()) return read_sign_in(answer).token;

  const auto refusal = attempt([&] { return answer.read<Json>(); });
  if (const auto message = refusal ? text_at(*refusal, "message") : std::nullopt) throw Error(*message);
  throw Error("Orvel Microsoft sign-in failed with HTTP {}.", answer.status());
}

}  // namespace orvel
