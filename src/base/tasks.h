// Work off the UI thread: plain blocking code, stopped through std::stop_token.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "base/clock.h"
#include "base/task_pool.h"

namespace orvel {

// Runs the work that is not the UI's: what lasts as long as the launcher, or waits for a peer, on a thread of its own;
// what ends by itself on a bounded pool.
class Tasks {
 public:
  Tasks();
  Tasks(const Tasks&) = delete;
  Tasks& operator=(const Tasks&) = delete;
  // Stops the tasks and waits for them.
  ~Tasks();

  // A failure is printed as "<failure>: <cause>". The answer stops this one task; dropping it does nothing.
  std::stop_source spawn(std::string failure, std::function<void(std::stop_token)> work);

  // Runs `work` on the pool, in its turn; it receives `stop_token()`. A wait for the player inside it holds a
  // `WaitingForPlayer` meanwhile.
  void post(std::string failure, std::function<void(std::stop_token)> work);

  // Requested when the launcher quits; for the waits of commands.
  std::stop_token stop_token() const;

  // Asks every task to stop. Answers whether all had ended within `patience`.
  bool stop(Duration patience);

 private:
  struct State;
  std::shared_ptr<State> state_;
  TaskPool pool_;
};

// Runs jobs in the order given, one at a time, on one thread. Jobs must not throw.
class SerialLane {
 public:
  SerialLane();

  void post(std::function<void()> job);

 private:
  void run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<std::function<void()>> jobs_;
  // Last, so that it has finished the queued jobs before the rest goes.
  std::jthread thread_;
};

// Calls `work(index)` for every index below `count` on up to `workers` threads, and waits for them.
// After the first failure no further index is started, and that failure is thrown.
void parallel_for(size_t count, size_t workers, const std::function<void(size_t)>& work);

// How many threads keep this machine's processors busy.
size_t processor_count();

}  // namespace orvel
