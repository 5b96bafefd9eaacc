// Talks to the Discord desktop client over its local socket.
#pragma once

#include "bridge/app_handle.h"
#include "platform/socket.h"

namespace orvel {

// For a handshake, and for a command with its reply.
inline constexpr Duration DISCORD_PATIENCE = 2s;

enum class DiscordOpcode : uint32_t { handshake = 0, frame = 1, close = 2, ping = 3, pong = 4 };

struct DiscordFrame {
  DiscordOpcode opcode{};
  Json payload;
};

void discord_write_frame(Socket& pipe, const DiscordFrame& frame, const Deadline& deadline);
// After a failure the socket is of no further use.
DiscordFrame discord_read_frame(Socket& pipe, const Deadline& deadline);

// One pass over the places where a client may listen; answers the first that accepts the application.
std::optional<Socket> discord_connect(const AppHandle& app, const std::string& app_id, std::stop_token stop);

// Answers whether the client accepted the command, whose "nonce" identifies the reply.
bool discord_command(Socket& pipe, const Json& command, const Deadline& deadline);

}  // namespace orvel
