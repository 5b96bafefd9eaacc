#include "base/task_pool.h"

#include <algorithm>
#include <optional>
#include <thread>

#include "base/error.h"
#include "base/tasks.h"

namespace orvel {

struct Job {
  std::string failure;
  std::function<void(std::stop_token)> work;
};

struct TaskPool::State : std::enable_shared_from_this<TaskPool::State> {
  size_t width;
  std::stop_token quitting;
  mutable std::mutex mutex;
  std::condition_variable_any posted;
  std::condition_variable ended;
  std::deque<Job> jobs;
  size_t threads = 0;
  size_t idle = 0;
  // Jobs that wait for the player, and do not count against the width meanwhile.
  size_t aside = 0;

  State(size_t width, std::stop_token quitting) : width(std::max<size_t>(1, width)), quitting(std::move(quitting)) {}

  size_t counted() const { return threads - aside; }
  // Called with the mutex held: a job is waiting that no thread will take soon enough.
  void start_thread_if_needed();
  void work();
  // Called with the mutex held: answers the next job, or nothing when this thread is to end.
  std::optional<Job> next(std::unique_lock<std::mutex>& lock);
};

namespace {

// The pool whose thread this is, so that a wait for the player can find it.
thread_local TaskPool::State* this_threads_pool = nullptr;

}  // namespace

void TaskPool::State::start_thread_if_needed() {
  if (jobs.size() <= idle || counted() >= width) return;
  ++threads;
  std::thread([self = shared_from_this()] { self->work(); }).detach();
}

std::optional<Job> TaskPool::State::next(std::unique_lock<std::mutex>& lock) {
  // A job that has waited for the player came back while others ran in its place.
  if (counted() > width) return std::nullopt;
  ++idle;
  const bool posted_job = posted.wait(lock, quitting, [&] { return !jobs.empty(); });
  --idle;
  if (!posted_job && jobs.empty()) return std::nullopt;
  auto job = std::move(jobs.front());
  jobs.pop_front();
  return job;
}

void TaskPool::State::work() {
  this_threads_pool = this;
  std::unique_lock lock(mutex);
  while (auto job = next(lock)) {
    lock.unlock();
    log_failure(job->failure, [&] { job->work(quitting); });
    // What the job holds must be gone before anyone learns that it has ended.
    job.reset();
    lock.lock();
  }
  --threads;
  ended.notify_all();
}

TaskPool::TaskPool(size_t width, std::stop_token quitting)
    : state_(std::make_shared<State>(width, std::move(quitting))) {}

void TaskPool::post(std::string failure, std::function<void(std::stop_token)> work) {
  const std::lock_guard lock(state_->mutex);
  state_->jobs.push_back({.failure = std::move(failure), .work = std::move(work)});
  state_->posted.notify_one();
  state_->start_thread_if_needed();
}

bool TaskPool::wait_until_ended(Instant deadline) {
  std::unique_lock lock(state_->mutex);
  return state_->ended.wait_until(lock, deadline, [&] { return state_->threads == 0; });
}

size_t TaskPool::threads() const {
  const std::lock_guard lock(state_->mutex);
  return state_->threads;
}

size_t TaskPool::default_width() {
  // Enough to hide the waits of a few downloads behind each other; few enough that a burst of decoding stays small.
  return std::clamp<size_t>(processor_count(), 4, 8);
}

WaitingForPlayer::WaitingForPlayer() {
  if (!this_threads_pool) return;
  pool_ = this_threads_pool->shared_from_this();
  const std::lock_guard lock(pool_->mutex);
  ++pool_->aside;
  pool_->start_thread_if_needed();
}

WaitingForPlayer::~WaitingForPlayer() {
  if (!pool_) return;
  const std::lock_guard lock(pool_->mutex);
  --pool_->aside;
}

}  // namespace orvel
