/*
 * Finds out where to connect, opens a socket, exchanges handshake and status, and then times a
 * ping on the same connection. One overall deadline spans all of this, and the lookup and the ping
 * get shorter ones cut from it. Errors from connecting or from the status exchange end up in
 * ping_server, which turns them into an OfflineServer.
 */
#include "servers/server_ping.h"

#include <algorithm>

#include "base/unicode.h"
#include "platform/resolver.h"
#include "platform/socket.h"
#include "servers/status_packets.h"

namespace orvel {
namespace {

constexpr Duration OVERALL_LIMIT = 5s;
constexpr Duration SRV_LIMIT = 1700ms;
constexpr Duration PONG_LIMIT = 800ms;

// Where the domain's SRV record says its server runs, or else the typed address itself.
ServerAddress connection_target(const ServerAddress& typed, const Deadline& deadline) {
  // Another port means that the player chose the endpoint. A typed ":25565" is still looked up,
  // since the parsed address does not show whether the port was typed.
  if (typed.port != DEFAULT_SERVER_PORT || is_ip_address(typed.host)) return typed;
  const auto records = attempt([&] { return resolve_service("minecraft", typed.host, deadline); });
  if (!records || records->empty()) return typed;
  // The lowest priority number wins, and the first record among equals.
  const auto first = std::ranges::min(*records, {}, &ServiceRecord::priority);
  // The record's target must pass the same rule as a typed address; otherwise the typed one is
  // used.
  return parse_server_address(fmt::format("{}:{}", first.host, first.port)).value_or(typed);
}

std::string read_packet(Socket& socket, const Deadline& deadline) {
  return read_status_frame([&](size_t count) { return socket.read_exactly(count, deadline); });
}

std::optional<uint64_t> measure_latency(Socket& socket, const Clock& clock, const Deadline& deadline) {
  // Taken before the write, so the latency covers the whole round trip.
  const auto sent = clock.now();
  const auto pong = attempt([&] {
    socket.write(frame(ping_packet()), deadline);
    return read_packet(socket, deadline);
  });
  // The reply must equal the ping byte for byte. After a failed exchange `pong` is empty, which
  // also compares unequal.
  if (pong != ping_packet()) return std::nullopt;
  return clock.since(sent).count();
}

ServerStatus ping_minecraft_server(const AppHandle& app, const ServerAddress& address, const Deadline& deadline) {
  const auto within = [&](Duration limit) {
    // With 500 ms left of the overall time, the pong gets 500 ms and not its 800. The stop signal
    // is handed on, so quitting reaches the shorter waits too.
    return Deadline(app.clock, std::min(limit, deadline.remaining().value_or(limit)), deadline.stop());
  };
  const auto target = connection_target(address, within(SRV_LIMIT));
  auto socket = Socket::connect_tcp(target.host, target.port, deadline);
  // The typed name, not the target's: a proxy in front of several servers tells them apart by it.
  socket.write(frame(handshake_packet(address)) + frame(status_request_packet()), deadline);
  const auto response = read_packet(socket, deadline);
  auto status = read_server_status(parse_json(status_response_text(response)), app.pictures);
  status.ping = measure_latency(socket, app.clock, within(PONG_LIMIT));
  return status;
}

}  // namespace

std::variant<ServerStatus, OfflineServer> ping_server(const AppHandle& app, std::string_view address) {
  const auto parsed = parse_server_address(trim(address));
  if (!parsed) return OfflineServer{.error = "Invalid Minecraft server address."};
  try {
    return ping_minecraft_server(app, *parsed, Deadline(app.clock, OVERALL_LIMIT, app.quitting()));
  } catch (const Error& failure) {
    return OfflineServer{.error = failure.is(std::errc::timed_out) ? "Timed out." : failure.what()};
  }
}

}  // namespace orvel
