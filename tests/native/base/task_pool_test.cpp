#include "base/task_pool.h"

#include <future>
#include <latch>
#include <vector>

#include "base/error.h"
#include "support/test_app.h"

namespace orvel {
namespace {

// Only bounds a test that has gone wrong: a working one never waits this long.
constexpr auto HUNG = std::chrono::seconds(30);

TEST(TaskPool, RunsNoMoreJobsAtOnceThanItsWidthAndKeepsItsThreads) {
  std::stop_source quitting;
  TaskPool pool(3, quitting.get_token());
  std::mutex mutex;
  int running = 0;
  int most = 0;
  std::latch first_three(3);
  std::latch release(1);
  std::latch all_ran(20);
  for (int job = 0; job < 20; ++job)
    pool.post("failed", [&, job](std::stop_token) {
      {
        const std::lock_guard lock(mutex);
        most = std::max(most, ++running);
      }
      if (job < 3) first_three.count_down();
      release.wait();
      {
        const std::lock_guard lock(mutex);
        --running;
      }
      all_ran.count_down();
    });
  EXPECT_EQ(pool.threads(), 3);
  first_three.wait();
  release.count_down();
  all_ran.wait();
  EXPECT_EQ(most, 3);
  EXPECT_EQ(pool.threads(), 3);
  quitting.request_stop();
  EXPECT_TRUE(pool.wait_until_ended(std::chrono::steady_clock::now() + HUNG));
}

TEST(TaskPool, AJobWaitingForThePlayerLetsTheNextOneRun) {
  std::stop_source quitting;
  TaskPool pool(1, quitting.get_token());
  std::promise<void> answered;
  std::promise<void> dialog_closed;
  pool.post("failed", [&](std::stop_token) {
    const WaitingForPlayer waiting;
    answered.get_future().wait();
    dialog_closed.set_value();
  });
  // Stands for the player's answer, which comes from another command.
  pool.post("failed", [&](std::stop_token) { answered.set_value(); });
  EXPECT_EQ(dialog_closed.get_future().wait_for(HUNG), std::future_status::ready);
  quitting.request_stop();
  EXPECT_TRUE(pool.wait_until_ended(std::chrono::steady_clock::now() + HUNG));
  EXPECT_EQ(pool.threads(), 0);
}

TEST(TaskPool, AfterQuittingTheQueuedJobsStillRunWithTheStopRequested) {
  std::stop_source quitting;
  TaskPool pool(1, quitting.get_token());
  std::latch release(1);
  std::vector<std::pair<int, bool>> ran;
  pool.post("failed", [&](std::stop_token) { release.wait(); });
  for (int job = 0; job < 3; ++job)
    pool.post("failed", [&, job](std::stop_token stop) {
      ran.emplace_back(job, stop.stop_requested());
      if (job == 0) throw Error("A failure ends only its own job.");
    });
  quitting.request_stop();
  release.count_down();
  EXPECT_TRUE(pool.wait_until_ended(std::chrono::steady_clock::now() + HUNG));
  EXPECT_THAT(ran, testing::ElementsAre(std::pair(0, true), std::pair(1, true), std::pair(2, true)));
}

}  // namespace
}  // namespace orvel
