#include "io/connection_workers.h"

#include <algorithm>
#include <system_error>

#include "base/error.h"

namespace orvel {

ConnectionWorkers::ConnectionWorkers(size_t limit, std::string failure, Work work)
    : limit_(std::max<size_t>(limit, 1)), failure_(std::move(failure)), work_(std::move(work)) {}

ConnectionWorkers::~ConnectionWorkers() {
  {
    const std::lock_guard lock(mutex_);
    for (auto& worker : workers_)
      worker.stop.request_stop();
  }
  for (auto& worker : workers_)
    worker.thread.join();
}

void ConnectionWorkers::serve(Socket peer, std::stop_token stop) {
  std::unique_lock lock(mutex_);
  join_ended();
  while (places_taken() >= limit_ || threads_alive() >= max_threads()) {
    if (places_taken() >= limit_ && turn_away_oldest_silent()) continue;
    const auto has_room = [&] { return places_taken() < limit_ && threads_alive() < max_threads(); };
    if (!changed_.wait(lock, stop, has_room)) return;
  }
  auto& worker = workers_.emplace_back();
  try {
    worker.thread = std::thread([this, &worker, peer = std::move(peer)]() mutable { run(worker, peer); });
  } catch (const std::system_error& failure) {
    workers_.pop_back();
    throw Error(failure.code(), fmt::format("a connection could not be served: {}", failure.what()));
  }
}

size_t ConnectionWorkers::running() {
  const std::lock_guard lock(mutex_);
  return threads_alive();
}

void ConnectionWorkers::run(Worker& worker, Socket& peer) {
  const Heard heard = [this, &worker] {
    const std::lock_guard lock(mutex_);
    worker.heard = true;
  };
  log_failure(failure_, [&] { work_(peer, heard, worker.stop.get_token()); });
  // The connection closes before the place is free.
  { [[maybe_unused]] const auto closed = std::move(peer); }
  const std::lock_guard lock(mutex_);
  worker.ended = true;
  changed_.notify_all();
}

// A caller turned away still has its thread until that thread sees the stop, which a busy machine may not give it at
// once: without a bound of their own, a burst of silent callers would still make a thread each.
size_t ConnectionWorkers::max_threads() const {
  return 2 * limit_;
}

size_t ConnectionWorkers::threads_alive() const {
  return std::ranges::count_if(workers_, [](const Worker& worker) { return !worker.ended; });
}

size_t ConnectionWorkers::places_taken() const {
  return std::ranges::count_if(workers_, [](const Worker& worker) { return !worker.ended && !worker.turned_away; });
}

bool ConnectionWorkers::turn_away_oldest_silent() {
  const auto silent = std::ranges::find_if(
      workers_, [](const Worker& worker) { return !worker.ended && !worker.turned_away && !worker.heard; });
  if (silent == workers_.end()) return false;
  silent->turned_away = true;
  silent->stop.request_stop();
  return true;
}

// Their threads have nothing left to do but return.
void ConnectionWorkers::join_ended() {
  for (auto worker = workers_.begin(); worker != workers_.end();) {
    if (!worker->ended) {
      ++worker;
      continue;
    }
    worker->thread.join();
    worker = workers_.erase(worker);
  }
}

}  // namespace orvel
