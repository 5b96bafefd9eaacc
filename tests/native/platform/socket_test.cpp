/*
 * Checks reads, writes, deadlines and stops over real loopback connections, and the claiming of a
 * local socket path. The fixture connects a client to a listener on a free port and accepts it as
 * the server end, so each test starts with both ends open.
 */
#include "platform/socket.h"

#include "support/test_app.h"

namespace orvel {
namespace {

class Sockets : public testing::Test {
 protected:
  // The order of these members matters: the client needs the listener's port, and the accept needs
  // the client.
  const Deadline patient;
  Listener listener = Listener::on_loopback(0);
  std::optional<Socket> client = Socket::connect_tcp("localhost", listener.port(), patient);
  Socket server = listener.accept(patient);
};

TEST_F(Sockets, ReadsInEveryWayWithoutLosingBytes) {
  client->write("one\ntoo long\nrest", patient);
  client.reset();
  EXPECT_EQ(server.read_until("\n", 4, patient), "one\n");
  // The line has 9 bytes with its newline, one over the limit. The failed read must consume
  // nothing, as the next read gets the whole line.
  EXPECT_FAILS(server.read_until("\n", 8, patient), "Message too long");
  EXPECT_EQ(server.read_exactly(9, patient), "too long\n");
  EXPECT_FAILS(server.read_exactly(5, patient), "the connection was closed");
  EXPECT_EQ(server.read_some(100, patient), "rest");
  EXPECT_EQ(server.read_some(100, patient), "");
}

TEST_F(Sockets, WaitsEndWithTheirDeadlineOrAStop) {
  TestClock clock;
  const Deadline deadline(clock, 1h);
  clock.advance(1h);
  EXPECT_FAILS(server.read_some(1, deadline), "the operation timed out");
  // 64 MiB is more than the socket buffers take, so the write has to wait for a reader that never
  // comes.
  EXPECT_FAILS(server.write(std::string(64 << 20, 'x'), deadline), "the operation timed out");

  // The jthread's destructor requests the stop and joins, which is what ends the blocked read.
  const std::jthread reader(
      [&](std::stop_token stop) { EXPECT_FAILS(server.read_some(1, Deadline(stop)), "the operation was cancelled"); });
}

TEST_F(Sockets, APeerThatIsGoneIsAnErrorAndNoSignal) {
  client.reset();
  EXPECT_FAILS(server.write(std::string(64 << 20, 'x'), patient), testing::Not(""));
}

TEST(LocalSocket, HasOneListenerAtATimeHoweverLongItsPath) {
  const TempDir folder;
  // A Unix socket address holds about a hundred bytes of path, fewer than this folder name alone.
  const auto path = folder / std::string(120, 'd') / "socket";
  create_folders(path.parent_path());
  auto first = Listener::claim_local(path);
  ASSERT_TRUE(first);
  EXPECT_FALSE(Listener::claim_local(path));

  first.reset();
  // Refused, not missing: the socket file outlives its listener, and a new claim must get past it.
  EXPECT_FAILS(Socket::connect_local(path), "Connection refused");
  auto second = Listener::claim_local(path).value();
  Socket::connect_local(path).write("hello", Deadline());
  EXPECT_EQ(second.accept(Deadline()).read_exactly(5, Deadline()), "hello");
}

}  // namespace
}  // namespace orvel
