// The one rule for what counts as a Minecraft server's address.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

inline constexpr uint16_t DEFAULT_SERVER_PORT = 25565;

struct ServerAddress {
  // A to Z in lower case, every other byte as typed, with its trailing dot if one was typed.
  std::string host;
  uint16_t port = DEFAULT_SERVER_PORT;

  // "host:port", always with the port.
  std::string text() const;
};

// Reads "host" or "host:port", where the port is digits alone. It trims nothing and resolves nothing.
std::optional<ServerAddress> parse_server_address(std::string_view text);

}  // namespace orvel
