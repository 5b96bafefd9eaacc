/*
 * Waits on descriptors by polling them together with one extra descriptor that a stop request
 * makes readable. The wait sleeps in short slices, hands the results back to the caller and asks
 * the deadline between slices whether to go on.
 */
#include "platform/linux/descriptor.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/linux/system_error.h"

namespace orvel {
namespace {

// The deadline's clock need not be the one that `poll` goes by, so it is asked again this often.
constexpr Duration CLOCK_CHECK_INTERVAL = 100ms;
constexpr int NO_TIMEOUT = -1;

int poll_timeout(const Deadline& deadline) {
  const auto remaining = deadline.remaining();
  return remaining ? static_cast<int>(std::min(*remaining, CLOCK_CHECK_INTERVAL).count()) : NO_TIMEOUT;
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor other) noexcept {
  // The parameter already owns the new number, so the swap leaves the old one for its destructor
  // to close.
  std::swap(number_, other.number_);
  return *this;
}

Descriptor::~Descriptor() {
  if (number_ >= 0) close(number_);
}

PollableFlag::PollableFlag() : event_(system_call([] { return eventfd(0, EFD_CLOEXEC); })) {}

void PollableFlag::raise() const {
  eventfd_write(event_.get(), 1);
}

void wait_for_events(std::span<pollfd> watched, const Deadline& deadline) {
  const PollableFlag stopped;
  const std::stop_callback on_stop(deadline.stop(), [&] { stopped.raise(); });
  std::vector<pollfd> all(watched.begin(), watched.end());
  all.push_back({.fd = stopped.get(), .events = POLLIN});

  while (true) {
    system_call([&] { return poll(all.data(), all.size(), poll_timeout(deadline)); });
    // Events are handed back before the deadline is asked, so one that comes together with a stop
    // is still reported.
    std::copy_n(all.begin(), watched.size(), watched.begin());
    if (std::ranges::any_of(watched, &pollfd::revents)) return;
    deadline.check();
  }
}

void wait_for_event(int descriptor, short event, const Deadline& deadline) {
  pollfd watched{.fd = descriptor, .events = event};
  wait_for_events({&watched, 1}, deadline);
}

}  // namespace orvel
