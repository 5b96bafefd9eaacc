// Where the player's browser comes back to after Spotify's authorization page.
#pragma once

#include "platform/socket.h"

namespace orvel {

std::string spotify_redirect_address(const Listener& listener);

// The code of the first callback that carries `state`. Every other request is turned away. Waits two minutes at most.
std::string await_spotify_callback(Listener listener, std::string_view state, const Clock& clock, std::stop_token stop);

}  // namespace orvel
