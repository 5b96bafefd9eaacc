// Keeps Discord showing what the presence model says. It is best effort: no failure is shown or printed.
#pragma once

#include "platform/socket.h"
#include "settings/settings.h"
#include "social/presence.h"

namespace orvel {

class PresenceLoop {
 public:
  PresenceLoop(const AppHandle& app, const Presence& presence, std::stop_token stop)
      : app_(app), presence_(presence), stop_(std::move(stop)) {}

  // Brings Discord up to date, and answers how long to wait before the next cycle.
  Duration cycle();

 private:
  struct Connection {
    Socket pipe;
    std::string app_id;
    // The activity that the client accepted last; null is "nothing shown".
    std::optional<Json> accepted;
  };

  Json current_activity(const PresenceModel& model);
  void connect(const std::string& app_id);
  void keep_showing(const Json& activity);
  void send(const Json& activity);

  const AppHandle& app_;
  const Presence& presence_;
  const std::stop_token stop_;
  // The last that could be read.
  std::optional<Settings> settings_;
  std::optional<Connection> connection_;
  // Also the nonce of the commands.
  uint64_t counter_ = 0;
};

void presence_task(const AppHandle& app, const Presence& presence, std::stop_token stop);

}  // namespace orvel
