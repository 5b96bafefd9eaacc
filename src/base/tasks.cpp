/*
 * Runs long tasks on detached threads of their own and other jobs on a bounded pool, with one stop
 * source for both. Spawned threads share a counted state with their owner, and stopping waits for
 * that count to reach zero before it waits for the pool. A one-thread job queue and an
 * index-sharing parallel loop stand apart from these.
 */
#include "base/tasks.h"

#include <atomic>
#include <vector>

#include "base/error.h"

namespace orvel {

struct Tasks::State {
  std::stop_source quitting;
  std::mutex mutex;
  std::condition_variable ended;
  size_t running = 0;
};

Tasks::Tasks() : state_(std::make_shared<State>()), pool_(TaskPool::default_width(), stop_token()) {}

Tasks::~Tasks() {
  while (!stop(1s)) {
  }
}

std::stop_source Tasks::spawn(std::string failure, std::function<void(std::stop_token)> work) {
  std::stop_source source;
  auto run = [state = state_, source, failure = std::move(failure), work = std::move(work)]() mutable {
    // Runs at once when quitting was requested before this point, so a task spawned late still
    // starts with a stopped token.
    const std::stop_callback on_quit(state->quitting.get_token(), [&] { source.request_stop(); });
    log_failure(failure, [&] { work(source.get_token()); });
    // What the task holds must be gone before anyone learns that it has ended.
    work = nullptr;
    const std::lock_guard lock(state->mutex);
    --state->running;
    state->ended.notify_all();
  };
  // Held across the start, so the new thread cannot decrement before the increment; if the start
  // throws, nothing was counted.
  const std::lock_guard lock(state_->mutex);
  std::thread(std::move(run)).detach();
  ++state_->running;
  return source;
}

void Tasks::post(std::string failure, std::function<void(std::stop_token)> work) {
  pool_.post(std::move(failure), std::move(work));
}

std::stop_token Tasks::stop_token() const {
  return state_->quitting.get_token();
}

bool Tasks::stop(Duration patience) {
  state_->quitting.request_stop();
  const auto deadline = std::chrono::steady_clock::now() + patience;
  std::unique_lock lock(state_->mutex);
  const bool spawned_ended = state_->ended.wait_until(lock, deadline, [&] { return state_->running == 0; });
  lock.unlock();
  // Standing left of &&, the pool's wait runs even when a spawned task is late.
  return pool_.wait_until_ended(deadline) && spawned_ended;
}

SerialLane::SerialLane() : thread_([this](std::stop_token stop) { run(stop); }) {}

void SerialLane::post(std::function<void()> job) {
  const std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  posted_.notify_one();
}

void SerialLane::run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // Once stop is requested the wait still answers true while jobs remain, so the queue drains
  // before the thread ends.
  while (posted_.wait(lock, stop, [&] { return !jobs_.empty(); })) {
    const auto job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

void parallel_for(size_t count, size_t workers, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::atomic<bool> failed = false;
  std::exception_ptr failure;
  const auto drain = [&] {
    try {
      for (auto index = next++; index < count && !failed; index = next++)
        work(index);
    } catch (...) {
      if (!failed.exchange(true)) failure = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> threads;
    // The calling thread is a worker too: with count 10 and workers 4, three threads start here.
    for (size_t started = 1; started < std::min(count, workers); ++started)
      threads.emplace_back(drain);
    drain();
  }
  if (failure) std::rethrow_exception(failure);
}

size_t processor_count() {
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace orvel
