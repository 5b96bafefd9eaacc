// Requests to Spotify's accounts service and Web API.
#pragma once

#include "io/http.h"
#include "media/spotify_credentials.h"

namespace orvel {

struct TokenResponse {
  Secret access_token;
  // In seconds.
  uint64_t expires_in = 0;
  std::optional<Secret> refresh_token;

  void fields(auto& field) {
    field("access_token", access_token);
    field("expires_in", expires_in);
    field("refresh_token", refresh_token);
  }
};

TokenResponse request_spotify_token(const AppHandle& app, const FormFields& form);
// The refresh token stays unless the answer brings a new one.
void adopt_tokens(Credentials& credentials, const TokenResponse& tokens, const Clock& clock);

// Refreshed and stored first when it is about to expire. Nothing without a linked account, or while the lock is taken.
std::optional<Secret> spotify_access_token(const AppHandle& app, SpotifyLock& lock);

HttpResponse call_spotify_api(const AppHandle& app, const Secret& token, std::string method, std::string_view path);

}  // namespace orvel
