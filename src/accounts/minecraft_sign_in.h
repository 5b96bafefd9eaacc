// From a Microsoft token, through Xbox Live, to a Minecraft token and profile. Nothing is stored here.
#pragma once

#include "accounts/microsoft_oauth.h"

namespace orvel {

struct MinecraftSignIn {
  std::string uuid;
  std::string name;
  Secret access_token;
  // Microsoft's, for the next refresh.
  Secret refresh_token;
  // Of `access_token`, in milliseconds since 1970.
  uint64_t expires_at = 0;
  std::optional<std::string> skin_url;
};

MinecraftSignIn sign_in_to_minecraft(const AppHandle& app, const OAuthTokenResponse& tokens);
// Keeps `refresh_token` when Microsoft hands out no new one.
MinecraftSignIn refresh_microsoft_session(const AppHandle& app, const Secret& refresh_token);

// Fails for a clock that stands before 1970.
uint64_t now_unix_ms(const Clock& clock);

}  // namespace orvel
