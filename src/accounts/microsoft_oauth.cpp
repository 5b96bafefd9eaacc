#include "accounts/microsoft_oauth.h"

#include "base/unicode.h"
#include "config/services.h"

namespace orvel {
namespace {

constexpr Duration REQUEST_TIMEOUT = 20s;
constexpr int WINDOW_WIDTH = 500;
constexpr int WINDOW_HEIGHT = 640;

struct Grant {
  std::string_view type;
  // The form field that carries the credential.
  std::string_view field;
  std::string_view refusal;
};

constexpr Grant CODE_GRANT{"authorization_code", "code", "Microsoft authorization-code exchange failed with HTTP {}."};
constexpr Grant REFRESH_GRANT{"refresh_token", "refresh_token", "Microsoft token refresh failed with HTTP {}."};

Url microsoft_authorize_url(std::string_view state) {
  return Url::parse(config::MICROSOFT_AUTHORIZE_URL)
      .with_query({{"client_id", std::string(config::MICROSOFT_CLIENT_ID)},
                   {"response_type", "code"},
                   {"scope", std::string(config::MICROSOFT_SCOPE)},
                   {"redirect_uri", std::string(config::MICROSOFT_REDIRECT_URI)},
                   {"prompt", "select_account"},
                   {"state", std::string(state)}});
}

bool is_microsoft_redirect(std::string_view address) {
  const auto url = Url::try_parse(address);
  return url && url->user_info.empty() && url->origin() + url->path == config::MICROSOFT_REDIRECT_URI;
}

bool is_https(std::string_view address) {
  const auto url = Url::try_parse(address);
  return url && url->scheme == "https";
}

HttpRequest token_request(const Grant& grant, const Secret& credential) {
  FormFields form = {{"client_id", std::string(config::MICROSOFT_CLIENT_ID)},
                     {std::string(grant.field), credential.reveal()},
                     {"grant_type", std::string(grant.type)},
                     {"redirect_uri", std::string(config::MICROSOFT_REDIRECT_URI)},
                     {"scope", std::string(config::MICROSOFT_SCOPE)}};
  HttpRequest request{.method = "POST", .url = std::string(config::MICROSOFT_TOKEN_URL)};
  request.form(form);
  for (auto& field : form)
    wipe(field.second);
  return request;
}

OAuthTokenResponse request_microsoft_token(const AppHandle& app, const Grant& grant, const Secret& credential) {
  const auto answer = with_context("Could not reach Microsoft sign-in", [&] {
    return send_credentialed(app, microsoft_api_client(app.clock), token_request(grant, credential));
  });
  if (!answer.ok()) throw Error(fmt::format(fmt::runtime(grant.refusal), answer.status()));
  return with_context("Could not parse Microsoft's token response", [&] { return answer.read<OAuthTokenResponse>(); });
}

}  // namespace

HttpClient microsoft_api_client(const Clock& clock) {
  return HttpClient({.timeout = REQUEST_TIMEOUT, .clock = &clock, .max_redirects = 0});
}

SignInPage microsoft_sign_in_page(std::string_view state) {
  return {.title = "Sign in with Microsoft",
          .url = microsoft_authorize_url(state).text(),
          .width = WINDOW_WIDTH,
          .height = WINDOW_HEIGHT,
          .is_answer = is_microsoft_redirect,
          .may_visit = is_https};
}

Secret parse_microsoft_redirect(std::string_view address, std::string_view expected_state) {
  if (!is_microsoft_redirect(address)) throw Error("Microsoft returned an unexpected sign-in redirect.");
  const auto url = Url::parse(address);
  if (url.query_value("state") != expected_state)
    throw Error("Microsoft sign-in state did not match; please try again.");
  if (const auto error = url.query_value("error")) {
    if (*error == "access_denied") throw Error("You cancelled Microsoft sign-in.");
    throw Error("Microsoft sign-in was not completed ({}).", utf8_lossy(*error));
  }
  Secret code(url.query_value("code").value_or(""));
  if (code.empty()) throw Error("Microsoft did not return an authorization code.");
  return code;
}

OAuthTokenResponse redeem_authorization_code(const AppHandle& app, const Secret& code) {
  return request_microsoft_token(app, CODE_GRANT, code);
}

OAuthTokenResponse redeem_refresh_token(const AppHandle& app, const Secret& refresh_token) {
  return request_microsoft_token(app, REFRESH_GRANT, refresh_token);
}

}  // namespace orvel
