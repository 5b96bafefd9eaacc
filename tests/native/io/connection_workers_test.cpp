#include "io/connection_workers.h"

#include <future>

#include "support/test_app.h"

namespace orvel {
namespace {

// Each caller is served by reading one byte, which is when it has spoken, and then until it hangs up.
class ConnectionWorkersTest : public testing::Test {
 protected:
  Socket call() {
    auto caller = Socket::connect_tcp("127.0.0.1", listener.port(), Deadline());
    callers.serve(listener.accept(Deadline()), {});
    return caller;
  }

  void speak(Socket& caller) {
    caller.write("!", Deadline());
    heard.wait_for("heard", true, ++spoken);
  }

  Listener listener = Listener::on_loopback(0);
  Recorder heard;
  size_t spoken = 0;
  ConnectionWorkers callers{2, "Could not serve", [this](Socket& peer, const auto& said, std::stop_token stop) {
                              const auto byte = attempt([&] { return peer.read_exactly(1, Deadline(stop)); });
                              if (!byte) return heard.add({{"heard", false}});
                              said();
                              heard.add({{"heard", true}});
                              attempt([&] { peer.read_some(1, Deadline(stop)); });
                            }};
};

TEST_F(ConnectionWorkersTest, ASilentCallerGivesWayAndOneThatSpokeKeepsItsPlace) {
  auto first = call();
  std::optional second = call();
  auto third = call();
  // The oldest of the silent callers gave way.
  heard.wait_for("heard", false, 1);
  speak(*second);
  speak(third);

  auto fourth = Socket::connect_tcp("127.0.0.1", listener.port(), Deadline());
  auto waiting = std::async(std::launch::async, [&] { callers.serve(listener.accept(Deadline()), {}); });
  EXPECT_EQ(waiting.wait_for(100ms), std::future_status::timeout);
  EXPECT_EQ(callers.running(), 2);

  second.reset();
  waiting.get();
  speak(fourth);
  EXPECT_THAT(heard.where("heard", false), testing::SizeIs(1));
}

// A caller turned away keeps its thread until the thread sees the stop, which a busy machine may give it late.
TEST(ConnectionWorkers, CallersTurnedAwayStillCountAgainstTheThreads) {
  std::promise<void> release;
  const auto released = release.get_future().share();
  ConnectionWorkers late{2, "Could not serve", [released](Socket&, const auto&, std::stop_token) { released.wait(); }};
  auto listener = Listener::on_loopback(0);
  std::vector<Socket> callers;
  const auto call = [&] { callers.push_back(Socket::connect_tcp("127.0.0.1", listener.port(), Deadline())); };
  for (int turn = 0; turn < 4; ++turn) {
    call();
    late.serve(listener.accept(Deadline()), {});
  }
  EXPECT_EQ(late.running(), 4);

  call();
  auto waiting = std::async(std::launch::async, [&] { late.serve(listener.accept(Deadline()), {}); });
  EXPECT_EQ(waiting.wait_for(100ms), std::future_status::timeout);
  EXPECT_EQ(late.running(), 4);
  release.set_value();
  waiting.get();
}

}  // namespace
}  // namespace orvel
