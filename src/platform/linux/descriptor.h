// Owning a descriptor, and waiting for some under a deadline.
#pragma once

#include <poll.h>

#include <span>
#include <utility>

#include "base/deadline.h"

namespace orvel {

class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(other.release()) {}
  Descriptor& operator=(Descriptor other) noexcept;
  ~Descriptor();

  // Negative when there is none, which `poll` skips.
  int get() const { return number_; }
  int release() { return std::exchange(number_, -1); }

 private:
  int number_ = -1;
};

// A flag whose descriptor is readable once it has been raised.
class PollableFlag {
 public:
  PollableFlag();

  void raise() const;
  int get() const { return event_.get(); }

 private:
  Descriptor event_;
};

// Waits until one of `watched` has an event, and fills in their `revents`. Fails as the deadline does.
void wait_for_events(std::span<pollfd> watched, const Deadline& deadline);
void wait_for_event(int descriptor, short event, const Deadline& deadline);

}  // namespace orvel
