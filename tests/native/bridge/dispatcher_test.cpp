#include "bridge/dispatcher.h"

#include <atomic>
#include <fstream>
#include <latch>

#include "support/test_app.h"

namespace orvel {
namespace {

class DispatcherTest : public AppTest {
 protected:
  void send(int id, std::string_view command, std::string_view args = "{}") {
    commands.dispatch({{"id", id}, {"command", command}, {"args", parse_json(args)}});
  }

  // The one reply to a call: its value as JSON text, or its error.
  std::string call(std::string_view command, std::string_view args = "{}") {
    send(++last_id, command, args);
    commands.wait_until_answered();
    const auto replies = output.where("id", last_id);
    EXPECT_EQ(replies.size(), 1);
    return text_at(replies.at(0), "error").value_or(member(replies.at(0), "ok").dump());
  }

  Dispatcher commands{app};
  int last_id = 0;
};

TEST_F(DispatcherTest, DecodesArgumentsInOrderBeforeTheBodyRuns) {
  commands.task("add", {"a", "b"}, [](uint32_t a, std::optional<uint32_t> b) { return a + b.value_or(10); });
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a": 1, "b": 2, "other": 3})", "3"},
      {R"({"a": 1, "b": null})", "11"},
      {R"({"A": 1, "b": "x"})", "invalid args `a` for command `add`: command add missing required key a"},
      {R"([1])", "invalid args `a` for command `add`: command add missing required key a"},
      {R"({"a": 5.0})", "invalid args `a` for command `add`: invalid type: floating point `5.0`"},
      {R"({"a": 1, "b": -1})", "invalid args `b` for command `add`: invalid type: integer `-1`"},
  };
  for (const auto& [args, reply] : cases)
    EXPECT_THAT(call("add", args), testing::StartsWith(reply));
}

TEST_F(DispatcherTest, EveryFailureIsOneReply) {
  commands.in_place("refuses", [] { throw Error("No."); });
  commands.task("breaks", [] { return std::vector<int>().at(0); });
  EXPECT_EQ(call("refuses"), "No.");
  EXPECT_THAT(call("breaks"), testing::StartsWith("Command breaks failed unexpectedly"));
  EXPECT_EQ(call("Refuses"), "Command Refuses not found");
  EXPECT_EQ(call("plugin:window|hide"), "Command plugin:window|hide not allowed by ACL");
}

TEST_F(DispatcherTest, InPlaceCommandsKeepTheirOrderAndHoldUpNoTask) {
  std::latch release(1);
  std::vector<int> order;
  commands.in_place("slow", [&] {
    release.wait();
    order.push_back(1);
  });
  commands.in_place("quick", [&] { order.push_back(2); });
  commands.task("release", [&] { release.count_down(); });

  send(101, "slow");
  send(102, "quick");
  call("release");
  EXPECT_THAT(order, testing::ElementsAre(1, 2));
}

size_t threads_of_this_process() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("Threads:")) return std::stoul(line.substr(8));
  return 0;
}

TEST_F(DispatcherTest, ManyTaskCommandsAtOnceShareABoundedSetOfThreads) {
  constexpr int CALLS = 64;
  std::latch release(1);
  std::atomic<int> started = 0;
  commands.task("hold", [&] {
    ++started;
    release.wait();
  });
  const auto before = threads_of_this_process();
  for (int id = 1; id <= CALLS; ++id)
    send(id, "hold");
  while (started < static_cast<int>(TaskPool::default_width()))
    std::this_thread::yield();
  EXPECT_LE(threads_of_this_process(), before + TaskPool::default_width());
  release.count_down();
  commands.wait_until_answered();
  EXPECT_EQ(started, CALLS);
}

TEST_F(DispatcherTest, AChannelReachesTheCallingPage) {
  commands.task("greet", {"events"}, [](Channel events) { events.send("hello"); });
  call("greet", R"({"events": "__CHANNEL__:7"})");
  EXPECT_EQ(output.where("channel", "__CHANNEL__:7").at(0)["payload"], "hello");
  EXPECT_THAT(call("greet", R"({"events": "7"})"), testing::HasSubstr("invalid channel value `7`"));
}

}  // namespace
}  // namespace orvel
