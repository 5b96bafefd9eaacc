// The one live connection to the maker's service, which the launcher holds for the pages. The messages are theirs.
#pragma once

#include <memory>

#include "bridge/app_handle.h"
#include "social/outbox.h"

namespace orvel {

struct RealtimeConnection {
  // Chosen by the page, so that a late stop cannot end a newer connection.
  uint32_t id = 0;
  std::stop_source stop_signal;
  std::shared_ptr<Outbox> queue;
};

struct Realtime {
  std::mutex mutex;
  std::optional<RealtimeConnection> current;
};

// Replaces the current connection, whatever its id.
void realtime_start(AppHandle& app, Realtime& state, uint32_t id, Channel events);
// Without a current connection the message is dropped.
void realtime_send(Realtime& state, const Json& payload);
void realtime_stop(Realtime& state, uint32_t id);

}  // namespace orvel
