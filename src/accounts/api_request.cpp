#include "accounts/api_request.h"

#include "accounts/api_address.h"
#include "accounts/renewal.h"
#include "accounts/session.h"
#include "base/text.h"

namespace orvel {
namespace {

constexpr std::array<std::string_view, 5> METHODS = {"GET", "POST", "PUT", "PATCH", "DELETE"};
constexpr Duration PROFILE_TIMEOUT = 12s;

struct AccountProfileResponse {
  AccountProfile user;

  void fields(auto& field) { field("user", user); }
};

// One request, which can be sent with one token after another.
struct ApiCall {
  const AppHandle& app;
  HttpClient client;
  HttpRequest request;
  std::string_view unreachable;

  ServiceAnswer send(const Secret& token, const std::function<void()>& on_status = {}) const {
    auto copy = request;
    if (!token.empty()) copy.bearer(token.reveal());
    return with_context(unreachable, [&] { return send_credentialed(app, client, std::move(copy), on_status); });
  }

  ServiceAnswer send_as(AccountSession& session) const {
    auto answer = send(session.session_token());
    if (answer.status() != HTTP_UNAUTHORIZED) return answer;

    std::unique_lock lock(ACCOUNT_OPERATION_LOCK);
    renew_refused_session(app, client, session);
    // No other operation may replace the new token before the service has judged it; the body need not hold them up.
    return send(session.session_token(), [&] { lock.unlock(); });
  }
};

HttpRequest proxied_request(std::string_view method, const Url& url, const Json& body) {
  if (!is_proxy_path_allowed(url.path)) throw Error("Use the native account commands for authentication.");
  HttpRequest request{.method = std::string(method), .url = url.text()};
  request.header("X-Orvel-Client", "launcher");
  if (!body.is_null()) request.json(body);
  return request;
}

const std::string& received_body(const ServiceAnswer& answer) {
  return with_context("Could not read the Orvel API response", [&]() -> const std::string& { return answer.body(); });
}

Json parsed_body(const ServiceAnswer& answer) {
  if (received_body(answer).empty()) return nullptr;
  return with_context("Could not parse the Orvel API response", [&] { return parse_json(answer.body()); });
}

JsonText checked_body(const ServiceAnswer& answer) {
  if (received_body(answer).empty()) return {};
  return with_context("Could not parse the Orvel API response", [&] { return JsonText::checked(answer.body()); });
}

ServiceAnswer send_api_request(const AppHandle& app, std::string_view method, std::string_view path, const Json& body) {
  if (!is_one_of(method, METHODS)) throw Error("Unsupported Orvel API request method.");
  require_api_v1_path(path);
  auto session = load_selected_session(app);
  const auto url = orvel_api_url(session ? session->api_base_url : api_base(app), path);

  const ApiCall call{app, orvel_api_client(app.clock), proxied_request(method, url, body),
                     "Could not reach the Orvel API"};
  return session ? call.send_as(*session) : call.send(Secret());
}

}  // namespace

ApiRequestResult orvel_api_request(const AppHandle& app, std::string_view method, std::string_view path,
                                   const Json& body) {
  const auto answer = send_api_request(app, method, path, body);
  return {.status = static_cast<uint16_t>(answer.status()), .body = parsed_body(answer)};
}

ApiAnswerText orvel_api_request_text(const AppHandle& app, std::string_view method, std::string_view path,
                                     const Json& body) {
  const auto answer = send_api_request(app, method, path, body);
  return {.status = static_cast<uint16_t>(answer.status()), .body = checked_body(answer)};
}

std::optional<AccountProfile> accounts_profile(const AppHandle& app, const std::optional<std::string>& account_id) {
  auto session = load_account_session(app, account_id);
  if (!session) return std::nullopt;

  const auto url = orvel_auth_url(session->api_base_url, "me");
  const ApiCall call{
      app, orvel_api_client(app.clock, PROFILE_TIMEOUT), {.url = url.text()}, "Could not reach the Orvel profile API"};
  const auto answer = call.send_as(*session);
  if (!answer.ok()) throw Error("Orvel profile request failed with HTTP {}.", answer.status());
  return with_context("Could not parse the Orvel profile response",
                      [&] { return answer.read<AccountProfileResponse>().user; });
}

}  // namespace orvel
