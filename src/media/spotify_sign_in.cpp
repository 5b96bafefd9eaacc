/*
 * Links an account in one blocking call: it listens on loopback, sends the browser to Spotify's
 * consent page, waits for the callback, trades the code for tokens, reads the profile and stores
 * the credentials. One SignIn carries the values that the authorization address and the token
 * request have to share. Storing comes last, so a step that throws before it has written nothing.
 */
#include "media/spotify_sign_in.h"

#include "base/digest.h"
#include "base/encoding.h"
#include "base/unicode.h"
#include "config/services.h"
#include "media/spotify_api.h"
#include "media/spotify_callback.h"

namespace orvel {
namespace {

constexpr std::string_view SCOPE = "user-read-playback-state user-modify-playback-state user-read-currently-playing";
// 48 random bytes encode to 64 base64url characters, within the 43 to 128 that PKCE allows for a
// verifier.
constexpr size_t VERIFIER_BYTES = 48;
constexpr size_t STATE_BYTES = 24;

// Made anew for each attempt: the verifier and the state draw fresh random bytes whenever the
// caller does not name them.
struct SignIn {
  std::string client_id;
  std::string redirect_address;
  Secret verifier{base64url_encode(random_bytes(VERIFIER_BYTES))};
  std::string state = base64url_encode(random_bytes(STATE_BYTES));
};

// The first variable that is set to valid UTF-8 wins. One that is not valid UTF-8 is passed over
// as if unset, down to the built-in id.
std::string spotify_client_id() {
  for (const auto* name : {"ORVEL_SPOTIFY_CLIENT_ID", "ULMAR_SPOTIFY_CLIENT_ID"}) {
    const auto value = environment_variable(name);
    if (value && is_valid_utf8(*value)) return *value;
  }
  return std::string(config::SPOTIFY_CLIENT_ID);
}

std::string authorization_address(const SignIn& sign_in) {
  // Only this hash travels through the browser. The verifier itself goes out in exchange_code,
  // where Spotify hashes it and compares, so the code alone does not yield tokens.
  const auto challenge = base64url_encode(digest(Algorithm::sha256, sign_in.verifier.reveal()));
  const auto query = form_encode({{"client_id", sign_in.client_id},
                                  {"response_type", "code"},
                                  {"redirect_uri", sign_in.redirect_address},
                                  {"code_challenge_method", "S256"},
                                  {"code_challenge", challenge},
                                  {"state", sign_in.state},
                                  {"scope", std::string(SCOPE)}});
  return fmt::format("{}/authorize?{}", config::SPOTIFY_ACCOUNTS_BASE, query);
}

TokenResponse exchange_code(const AppHandle& app, const SignIn& sign_in, const std::string& code) {
  // The client id and redirect address must equal those in the authorization address, or Spotify
  // refuses the code.
  return request_spotify_token(app, {{"grant_type", "authorization_code"},
                                     {"client_id", sign_in.client_id},
                                     {"code", code},
                                     {"redirect_uri", sign_in.redirect_address},
                                     {"code_verifier", sign_in.verifier.reveal()}});
}

Json fetch_profile(const AppHandle& app, const Secret& token) {
  const auto response = call_spotify_api(app, token, "GET", "/v1/me");
  // Tested ahead of the general check, which would reduce this case to a bare status number.
  if (response.status == 403) {
    throw Error(
        "Spotify only lets accounts we approve link for now. You don't need it: the song, cover and keys already work "
        "with the Spotify app on this PC.");
  }
  if (!response.ok()) throw Error("Spotify could not read your account profile (HTTP {}).", response.status);
  return or_fail("Spotify sent an invalid profile.", [&] { return parse_json(response.body); });
}

void adopt_profile(Credentials& credentials, const Json& profile) {
  const auto display_name = text_at(profile, "display_name");
  credentials.name = display_name ? display_name : text_at(profile, "id");
  // Without a product in the profile, premium keeps its earlier value instead of becoming false.
  if (const auto product = text_at(profile, "product")) credentials.premium = *product == "premium";
}

}  // namespace

Json spotify_connect(const AppHandle& app, SpotifyLock& lock) {
  const auto held = lock.take();
  // Port 0 lets the system pick a free port, so the redirect address can only be built once the
  // listener exists. Listening before the browser opens means that even an immediate callback
  // finds the port open.
  auto listener = with_context("Could not start the local Spotify callback", [] { return Listener::on_loopback(0); });
  const SignIn sign_in{.client_id = spotify_client_id(), .redirect_address = spotify_redirect_address(listener)};
  app.desktop.opener.open_url(authorization_address(sign_in));
  const auto code = await_spotify_callback(std::move(listener), sign_in.state, app.clock, app.quitting());

  const auto tokens = exchange_code(app, sign_in, code);
  const auto profile = fetch_profile(app, tokens.access_token);
  if (!tokens.refresh_token) throw Error("Spotify did not return a refresh token.");

  Credentials credentials{.client_id = sign_in.client_id};
  adopt_tokens(credentials, tokens, app.clock);
  adopt_profile(credentials, profile);
  save_spotify_credentials(app, credentials);
  return spotify_status_json(credentials);
}

}  // namespace orvel
