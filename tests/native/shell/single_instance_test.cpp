#include "shell/single_instance.h"

#include "support/test_app.h"

namespace orvel {
namespace {

class SingleInstance : public AppTest {
 protected:
  std::optional<Listener> start(std::string_view link = "") { return hand_over_to_primary(app.folders, clock, link); }
  Socket call() { return Socket::connect_local(instance_socket_path(app.folders)); }

  PendingLink pending;
  std::optional<Listener> primary = start();
};

TEST_F(SingleInstance, LaterStartsLeaveTheLatestLinkAndRaiseTheWindow) {
  start_deep_link_server(app, pending, primary.value());
  for (const auto* text : {"orvel://play/1.8.9", "orvel://profile/pvp", "", "no link"})
    EXPECT_FALSE(start(text));

  output.wait_for("desktop", "present", 4);
  EXPECT_EQ(events("orvel-deep-link").size(), 2);
  EXPECT_EQ(json_text(pending.take()), R"({"action":"profile","id":"pvp"})");
  EXPECT_FALSE(pending.take());
}

TEST_F(SingleInstance, ABadMessageGetsNoAnswerAndBlocksNobody) {
  start_deep_link_server(app, pending, primary.value());
  EXPECT_FAILS(start(std::string(511, 'x')), "the connection was closed");
  EXPECT_FAILS(start("\xff"), "the connection was closed");
  call().write("orvel://play/no-line-end", Deadline());

  auto silent = call();
  const SystemClock real_clock;
  while (!attempt([&] { return silent.read_some(1, Deadline(real_clock, 10ms)); }))
    clock.advance(2s);

  EXPECT_THAT(output.where("desktop", "present"), testing::IsEmpty());
  EXPECT_FALSE(start(std::string(510, 'x')));
  EXPECT_FALSE(pending.take());
}

TEST_F(SingleInstance, AWrongAnswerIsAFailure) {
  const std::jthread impostor([&] {
    auto caller = primary->accept(Deadline());
    caller.read_until("\n", 10, Deadline());
    caller.write("?", Deadline());
  });
  EXPECT_FAILS(start(), "Unexpected Orvel instance response.");
}

TEST_F(SingleInstance, AStartThatWaitsForAnEndingPrimaryTakesItsPlace) {
  remove_entry(instance_socket_path(app.folders));
  const std::jthread ending([&] {
    clock.wait_for_sleeps(1);
    primary.reset();
    clock.advance(1s);
  });
  EXPECT_TRUE(start());
}

}  // namespace
}  // namespace orvel
