#include "media/track_server.h"

#include <fstream>

#include "base/text.h"
#include "support/test_app.h"

namespace orvel {
namespace {

// Threads of this process, as the system counts them.
size_t thread_count() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (auto count = strip_prefix(line, "Threads:"))
      return parse_number<size_t>(trim_start_of(*count, " \t")).value_or(0);
  }
  return 0;
}

class TrackServerTest : public AppTest {
 protected:
  TrackServerTest() {
    put_file(track, "ID3 song");
    app.assets.allow_file(track);
  }

  uint16_t port_of(const std::string& address) {
    const auto after_host = *strip_prefix(address, "http://127.0.0.1:");
    return *parse_number<uint16_t>(after_host.substr(0, after_host.find('/')));
  }

  Path track = home / "song.mp3";
  TrackServer tracks{app};
};

// Any local program may open connections and say nothing; they must neither make a thread each nor keep the player
// from its song.
TEST_F(TrackServerTest, SilentConnectionsMakeNoThreadEachAndGiveWayToAPlayer) {
  const auto address = tracks.address_of(track);
  const auto port = port_of(address);
  const auto before = thread_count();
  std::vector<Socket> silent;
  for (int opened = 0; opened < 200; ++opened)
    silent.push_back(Socket::connect_tcp("127.0.0.1", port, Deadline()));

  const SystemClock real_clock;
  auto player = Socket::connect_tcp("127.0.0.1", port, Deadline());
  const auto path = address.substr(address.find('/', 7));
  player.write(fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path), Deadline());
  const auto head = player.read_until("\r\n\r\n", 4096, Deadline(real_clock, 10s));
  EXPECT_THAT(head, testing::StartsWith("HTTP/1.1 200 OK"));
  EXPECT_EQ(player.read_exactly(8, Deadline(real_clock, 10s)), "ID3 song");
  EXPECT_LT(thread_count(), before + 40);
}

}  // namespace
}  // namespace orvel
