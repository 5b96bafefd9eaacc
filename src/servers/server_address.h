// The one rule for what counts as a Minecraft server's address.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

inline constexpr uint16_t DEFAULT_SERVER_PORT = 25565;

struct ServerAddress {
  // As typed, case and a trailing dot kept: a caller that compares hosts folds them itself.
  std::string host;
  uint16_t port = DEFAULT_SERVER_PORT;

  // "host:port", always with the port.
  std::string text() const;
};

// Reads "host" or "host:port", where the port may carry one "+". It trims nothing and resolves nothing.
std::optional<ServerAddress> parse_server_address(std::string_view text);

}  // namespace orvel
