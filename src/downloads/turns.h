// Keeps work on the same path apart, while work on other paths goes on.
#pragma once

#include <condition_variable>
#include <mutex>
#include <set>
#include <stop_token>

#include "base/path.h"

namespace orvel {

class Turns {
 public:
  // Held for as long as it lives.
  class [[nodiscard]] Turn {
   public:
    // Waits for the path to be free. A stop ends the wait with `installation_cancelled`.
    Turn(Turns& turns, const Path& path, std::stop_token stop);
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn();

   private:
    Turns& turns_;
    Path path_;
  };

  Turn take(const Path& path, std::stop_token stop) { return {*this, path, stop}; }

 private:
  std::mutex mutex_;
  std::condition_variable_any released_;
  std::set<Path> taken_;
};

}  // namespace orvel
