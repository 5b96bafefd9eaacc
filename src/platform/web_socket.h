// A WebSocket client for text messages. Like HTTP, it follows `https_proxy`, `no_proxy` and `SSL_CERT_FILE`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/deadline.h"
#include "base/secret.h"

namespace orvel {

struct WebSocketRequest {
  // "ws" or "wss". A redirect is not followed.
  std::string url;
  // Secret, because a service may take its token as one.
  std::vector<Secret> protocols;
  bool bypass_proxy = false;
  // A larger incoming message ends the connection.
  size_t max_message_bytes = 0;
};

// Belongs to the thread that opened it, and works only while that thread is in one of its calls.
class WebSocket {
 public:
  // Fails as the deadline does, and with `std::errc::permission_denied` when the service answers HTTP 401.
  WebSocket(const WebSocketRequest& request, const Deadline& deadline);
  // Drops the connection without a closing handshake.
  ~WebSocket();

  // Does not wait. Once the connection has ended, the text goes nowhere.
  void send(const std::string& text);
  // The next text message; nothing when the deadline or the end of the connection comes first.
  // Meanwhile it answers pings and skips binary messages.
  std::optional<std::string> receive(const Deadline& deadline);

  // True once the connection is over and all its messages have been received.
  bool has_ended() const;
  // The code with which the service closed the connection, else 0.
  uint16_t close_code() const;

 private:
  class State;
  std::unique_ptr<State> state_;
};

}  // namespace orvel
