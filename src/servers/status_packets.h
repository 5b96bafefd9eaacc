// The packets of Minecraft's server list ping. A frame is a packet with its length in front.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "servers/server_address.h"

namespace orvel {

// Answers exactly as many bytes as asked for, or fails.
using ReadExactly = std::function<std::string(size_t count)>;

std::string frame(std::string_view packet);

std::string handshake_packet(const ServerAddress& address);
std::string status_request_packet();
// The server's pong is the same packet.
std::string ping_packet();

// The packet in the next frame.
std::string read_status_frame(const ReadExactly& read);

// The JSON text in a status response.
std::string_view status_response_text(std::string_view packet);

}  // namespace orvel
