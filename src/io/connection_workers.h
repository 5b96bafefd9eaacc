// Serves the connections of a listener on this computer, each on a thread of its own and a bounded number at once.
// Any local program may connect and then say nothing, so a caller that has not yet spoken holds its place only until
// a newer caller needs it: silent callers never keep out one that speaks, nor make threads without end.
#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/socket.h"

namespace orvel {

class ConnectionWorkers {
 public:
  // Tells the workers that its caller has spoken, so that it keeps its place.
  using Heard = std::function<void()>;
  // Receives the connection and the stop for its waits, which comes when its place is given away or the workers go.
  using Work = std::function<void(Socket& peer, const Heard& heard, std::stop_token stop)>;

  // A failure of `work` is printed as "<failure>: <cause>".
  ConnectionWorkers(size_t limit, std::string failure, Work work);
  ConnectionWorkers(const ConnectionWorkers&) = delete;
  ConnectionWorkers& operator=(const ConnectionWorkers&) = delete;
  // Stops every connection and waits for its thread.
  ~ConnectionWorkers();

  // Hands `peer` to a thread. While every place is held by a caller that has spoken, or while the callers turned away
  // still hold as many threads again, waits for one to end, or for `stop`, which drops `peer`. Fails when no thread
  // can be had, which drops `peer` too.
  void serve(Socket peer, std::stop_token stop);

  // Threads that have not ended yet.
  size_t running();

 private:
  struct Worker {
    std::stop_source stop;
    bool heard = false;
    bool turned_away = false;
    bool ended = false;
    std::thread thread;
  };

  void run(Worker& worker, Socket& peer);
  size_t places_taken() const;
  size_t max_threads() const;
  size_t threads_alive() const;
  bool turn_away_oldest_silent();
  void join_ended();

  const size_t limit_;
  const std::string failure_;
  const Work work_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  // Oldest first.
  std::list<Worker> workers_;
};

}  // namespace orvel
