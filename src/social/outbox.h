// The page's messages on their way to the realtime task.
#pragma once

#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

namespace orvel {

class Outbox {
 public:
  static constexpr size_t CAPACITY = 64;

  struct Batch {
    std::vector<std::string> messages;
    // Requested by the next `push` or `wake`, so that a wait on the connection can end for it.
    std::stop_token more;
  };

  // Never waits. Answers false when the outbox is full or closed.
  bool push(std::string message);
  // Empties the outbox.
  Batch take();
  void wake();
  void close();

 private:
  std::mutex mutex_;
  std::vector<std::string> messages_;
  std::stop_source more_;
  bool closed_ = false;
};

}  // namespace orvel
