#include "base/piece_queue.h"

#include <thread>

#include "support/test_app.h"

namespace orvel {
namespace {

TEST(PieceQueue, ParsesEachLineFromItsPiecesAndStartsAfreshAfterAFault) {
  PieceQueue queue;
  for (const auto* piece : {R"({"a": "o)", "ne\"}\n[2]\n{\"broken", "\": }\n", "{\"cut"})
    queue.add(piece);
  EXPECT_EQ(queue.next({}), Json({{"a", "one"}}));
  EXPECT_EQ(queue.next({}), Json({2}));
  EXPECT_FAILS(queue.next({}), testing::StartsWith("syntax error"));
  queue.drop_unfinished();
  queue.add("[3]\n");
  EXPECT_FAILS(queue.next({}), "the line was dropped before its end");
  EXPECT_EQ(queue.next({}), Json({3}));
}

TEST(PieceQueue, WaitsForPiecesFromAnotherThreadUntilStopped) {
  PieceQueue queue;
  std::jthread sender([&] {
    queue.add("[");
    queue.add("1]\n");
  });
  EXPECT_EQ(queue.next({}), Json({1}));

  std::stop_source stop;
  std::jthread stopper([&] { stop.request_stop(); });
  EXPECT_EQ(queue.next(stop.get_token()), std::nullopt);
}

}  // namespace
}  // namespace orvel
