// Links a Spotify account through the player's browser: OAuth's authorization-code flow with PKCE.
#pragma once

#include "media/spotify_credentials.h"

namespace orvel {

// Answers the new status. A failure leaves an earlier link as it was.
Json spotify_connect(const AppHandle& app, SpotifyLock& lock);

}  // namespace orvel
