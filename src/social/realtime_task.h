// Keeps the realtime connection up: across failures, expired tokens and a switch of the selected account.
#pragma once

#include "bridge/app_handle.h"
#include "platform/web_socket.h"
#include "social/outbox.h"

namespace orvel {

// The token travels as a subprotocol, so that it appears in no address.
WebSocketRequest realtime_address(std::string_view api_base, const Secret& token);

// Runs until it is stopped or the service suspends the account. The page learns only whether it is online.
void realtime_task(const AppHandle& app, const Channel& events, std::stop_token stop, Outbox& queue);

}  // namespace orvel
