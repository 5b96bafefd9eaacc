// The linked Spotify account: one protected file, read afresh by whatever needs it.
#pragma once

#include <mutex>

#include "bridge/app_handle.h"

namespace orvel {

// Keeps the operations that change the file from overlapping. Nobody waits for it: a sign-in holds it for minutes.
class SpotifyLock {
 public:
  using Held = std::unique_lock<std::mutex>;

  // Tests false when the lock is taken.
  Held try_take() { return Held(mutex_, std::try_to_lock); }
  // Fails when the lock is taken.
  Held take();

 private:
  std::mutex mutex_;
};

struct Credentials {
  // The one that the sign-in was made with, which its refreshes must name too.
  std::string client_id;
  Secret access_token;
  Secret refresh_token;
  // Of the access token, in seconds since 1970.
  uint64_t expires_at = 0;
  std::optional<std::string> name;
  std::optional<bool> premium;

  void fields(auto& field) {
    field("clientId", client_id);
    field("accessToken", access_token);
    field("refreshToken", refresh_token);
    field("expiresAt", expires_at);
    field("name", name);
    field("premium", premium);
  }
};

// Nothing when no account is linked.
std::optional<Credentials> load_spotify_credentials(const AppHandle& app);
void save_spotify_credentials(const AppHandle& app, const Credentials& credentials);

// What the pages may know: never the tokens.
Json spotify_status_json(const std::optional<Credentials>& credentials);
// Removes the file without reading it, so a damaged one goes too.
Json spotify_disconnect(const AppHandle& app, SpotifyLock& lock);

}  // namespace orvel
