// A bounded set of threads for blocking work that ends by itself: answering the pages' commands.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>

#include "base/clock.h"

namespace orvel {

// Runs at most `width` jobs at once, in the order given; the rest wait their turn. Its threads are made as the work
// needs them, up to the width, and kept for the next jobs, so that a burst of a thousand jobs costs no more threads,
// and no more of the C library's per-thread memory, than a burst of ten.
class TaskPool {
 public:
  // Every job receives `quitting`; once it is requested, the queued jobs still run, to answer quickly.
  TaskPool(size_t width, std::stop_token quitting);
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;

  // A failure is printed as "<failure>: <cause>".
  void post(std::string failure, std::function<void(std::stop_token)> work);

  // Waits until every thread has ended, which they do once quitting is requested and no job is left.
  bool wait_until_ended(Instant deadline);

  // How many threads the pool holds now.
  size_t threads() const;

  // How many jobs run at once at most on this machine.
  static size_t default_width();

  // What its threads share.
  struct State;

 private:
  std::shared_ptr<State> state_;
};

// While it lives, the pool's job on this thread does not count against the pool's width, and another thread may take
// its turn: for waits on the player, such as a dialog or a sign-in, so that they cannot starve the other commands.
// Elsewhere it does nothing.
class WaitingForPlayer {
 public:
  WaitingForPlayer();
  ~WaitingForPlayer();
  WaitingForPlayer(const WaitingForPlayer&) = delete;
  WaitingForPlayer& operator=(const WaitingForPlayer&) = delete;

 private:
  std::shared_ptr<TaskPool::State> pool_;
};

}  // namespace orvel
