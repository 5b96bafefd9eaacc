// The stream of an open WebSocket connection, read through a `MessageSizeGuard`.
#pragma once

#include "platform/linux/gobject.h"

namespace orvel {

// The same sentence as a single frame over the limit gets.
inline constexpr const char* MESSAGE_TOO_LARGE =
    "Received WebSocket payload from the server larger than configured max-incoming-payload-size";

// Reading fails with `MESSAGE_TOO_LARGE` as soon as a frame's header makes its message larger than the limit, before
// its payload is read. Writing goes straight to `connection`, and closing closes it.
ObjectPtr<GIOStream> guard_message_size(GIOStream* connection, size_t max_message_bytes);

}  // namespace orvel
