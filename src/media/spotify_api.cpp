/*
 * Gets tokens from the accounts service and sends calls to the Web API. spotify_access_token loads
 * the stored credentials and, near expiry, requests new tokens, adopts them and saves the file
 * before it hands the access token out.
 */
#include "media/spotify_api.h"

#include "accounts/secret_json.h"
#include "config/services.h"

namespace orvel {
namespace {

constexpr Duration REQUEST_TIMEOUT = 12s;
constexpr uint64_t REFRESH_MARGIN_SECONDS = 60;

HttpClient spotify_http_client() {
  return HttpClient({.timeout = REQUEST_TIMEOUT, .max_redirects = 0});
}

uint64_t unix_seconds(const Clock& clock) {
  // A clock before 1970 counts as 0, since a negative value would wrap to a huge one in the cast.
  return static_cast<uint64_t>(std::max<int64_t>(clock.unix_ms(), 0)) / 1000;
}

void refresh(const AppHandle& app, Credentials& credentials) {
  const auto tokens = request_spotify_token(app, {{"grant_type", "refresh_token"},
                                                  {"client_id", credentials.client_id},
                                                  {"refresh_token", credentials.refresh_token.reveal()}});
  adopt_tokens(credentials, tokens, app.clock);
  // Saved after adopting, so that a new refresh token is in the file for the next refresh. If
  // saving fails, the caller gets no token.
  save_spotify_credentials(app, credentials);
}

}  // namespace

TokenResponse request_spotify_token(const AppHandle& app, const FormFields& form) {
  HttpRequest request{
      .method = "POST", .url = fmt::format("{}/api/token", config::SPOTIFY_ACCOUNTS_BASE), .stop = app.quitting()};
  auto response = spotify_http_client().send(request.form(form));
  // The body moves into a Secret before the status is tested, and the error gives only the status.
  const Secret body(std::move(response.body));
  if (!response.ok()) throw Error("Spotify rejected the authorization (HTTP {}).", response.status);
  return or_fail("Spotify sent an invalid token response.",
                 [&] { return parse_secret_record<TokenResponse>(body.reveal()); });
}

void adopt_tokens(Credentials& credentials, const TokenResponse& tokens, const Clock& clock) {
  const auto now = unix_seconds(clock);
  credentials.access_token = tokens.access_token;
  // The sum stops at the largest value: with now at 100, at most that value less 100 is added, so
  // a huge lifetime cannot wrap into the past.
  credentials.expires_at = now + std::min(tokens.expires_in, std::numeric_limits<uint64_t>::max() - now);
  if (tokens.refresh_token) credentials.refresh_token = *tokens.refresh_token;
}

std::optional<Secret> spotify_access_token(const AppHandle& app, SpotifyLock& lock) {
  // Held until the return, so loading, refreshing and saving are one step for other users of the
  // lock.
  const auto held = lock.try_take();
  auto credentials = held ? load_spotify_credentials(app) : std::nullopt;
  if (!credentials) return std::nullopt;
  // At second 1000, a token that expires at 1060 is refreshed and one that expires at 1061 is used
  // as it is.
  if (credentials->expires_at <= unix_seconds(app.clock) + REFRESH_MARGIN_SECONDS) refresh(app, *credentials);
  return credentials->access_token;
}

// `path` needs its leading slash, as it is joined straight to the base. The status is left for the
// caller to judge.
HttpResponse call_spotify_api(const AppHandle& app, const Secret& token, std::string method, std::string_view path) {
  HttpRequest request{
      .method = std::move(method), .url = fmt::format("{}{}", config::SPOTIFY_API_BASE, path), .stop = app.quitting()};
  return spotify_http_client().send(request.bearer(token.reveal()));
}

}  // namespace orvel
