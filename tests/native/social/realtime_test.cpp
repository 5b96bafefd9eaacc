/*
 * Drives the realtime connection through its free functions and reads the results from the frozen
 * clock and the recorded output. A failed attempt ends in a sleep, so a new sleep on the clock
 * marks the point where the status and the queue can be checked. The address checks need no app at
 * all.
 */
#include "social/realtime.h"

#include "social/realtime_task.h"
#include "support/test_app.h"

namespace orvel {
namespace {

// No account is stored, so every attempt fails.
class RealtimeTest : public AppTest {
 protected:
  void start(uint32_t id) { realtime_start(app, realtime, id, Channel(app.pages, "__CHANNEL__:1")); }
  void send() { realtime_send(realtime, {{"type", "idle"}}); }

  Realtime realtime;
};

TEST_F(RealtimeTest, BacksOffAndDiscardsWhatWasQueuedMeanwhile) {
  start(1);
  size_t attempts = 0;
  for (const Duration wait : {2s, 4s, 8s, 16s, 30s, 30s}) {
    EXPECT_EQ(clock.wait_for_sleeps(++attempts).back(), wait);
    EXPECT_EQ(output.where("payload", {{"kind", "status"}, {"online", false}}).size(), attempts);
    // Filling the queue to the brim again in a later round works only because the retry emptied
    // it; one leftover message would make a send fail early.
    for (size_t count = 0; count < Outbox::CAPACITY; ++count)
      send();
    EXPECT_FAILS(send(), "Realtime message queue is unavailable.");
    clock.advance(wait);
  }
}

TEST_F(RealtimeTest, ChecksOutgoingMessages) {
  // `{"type":""}` takes 11 bytes, so 65525 letters make a message of exactly 65536, the largest
  // that passes.
  const auto of_size = [](size_t bytes) { return Json{{"type", std::string(bytes - 11, 'x')}}; };
  realtime_send(realtime, of_size(65536));
  for (const auto& payload : {of_size(65537), Json{{"type", 1}}, Json::array({"type"}), Json("type")}) {
    EXPECT_FAILS(realtime_send(realtime, payload), "Invalid realtime message.");
  }
}

TEST(RealtimeAddress, FollowsTheApiBaseAndRefusesOddTokens) {
  EXPECT_EQ(realtime_address("https://a.example:8443", Secret("t")).url, "wss://a.example:8443/ws?kind=launcher");
  EXPECT_FAILS(realtime_address("http://a.example", Secret("t")), testing::Not(""));
  for (const auto* token : {"", "a=", "a, b", "a\r\nb"}) {
    EXPECT_FAILS(realtime_address("https://a.example", Secret(token)), "Sign in again before connecting to realtime.");
  }
}

}  // namespace
}  // namespace orvel
