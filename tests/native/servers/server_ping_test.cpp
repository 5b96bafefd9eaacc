/*
 * Runs ping_server on another thread while the test plays the Minecraft server by hand. The
 * fixture accepts the connection, and the test reads packets, replies or stays silent and then
 * moves the clock to end the wait.
 */
#include "servers/server_ping.h"

#include <future>

#include "base/encoding.h"
#include "platform/socket.h"
#include "servers/status_packets.h"
#include "support/test_app.h"

namespace orvel {
namespace {

// Plays a server that falls silent, on a clock that only the test moves.
class ServerPing : public AppTest {
 protected:
  std::string next_packet() {
    return read_status_frame([&](size_t count) { return client.read_exactly(count, Deadline()); });
  }

  // The listener comes first because the ping reads its port as soon as its thread starts, and the
  // accept needs the ping to connect.
  Listener listener = Listener::on_loopback(0);
  std::future<std::string> answer = std::async(
      std::launch::async, [this] { return json_text(ping_server(app, fmt::format("LocalHost:{}", listener.port()))); });
  Socket client = listener.accept(Deadline());
};

TEST_F(ServerPing, ASilentServerTimesOut) {
  // The handshake is packet 00, protocol 2f, a host of 9 bytes, the port in four hex digits and 01
  // for status. The host is sent in lower case.
  EXPECT_EQ(hex_encode(next_packet()), fmt::format("002f09{}{:04x}01", hex_encode("localhost"), listener.port()));
  clock.advance(5s);
  EXPECT_EQ(answer.get(), R"({"online":false,"error":"Timed out."})");
}

TEST_F(ServerPing, AServerThatNeverPongsIsStillOnline) {
  // A frame of 4 bytes: packet 00 and a string of 2 bytes, the empty object {}. Its absent fields
  // come back as null.
  client.write(hex_decode("0400027b7d").value(), Deadline());
  while (next_packet() != ping_packet()) {
  }
  clock.advance(800ms);
  EXPECT_EQ(answer.get(), R"({"online":true,"motd":"","favicon":null,"players":null,"max":null,"version":null})");
}

class ServerPingAddress : public AppTest {};

TEST_F(ServerPingAddress, ASignedPortIsNoAddress) {
  for (const auto* address : {"a:+80", "a:-80", "a:"})
    EXPECT_EQ(json_text(ping_server(app, address)), R"({"online":false,"error":"Invalid Minecraft server address."})")
        << address;
}

}  // namespace
}  // namespace orvel
