/*
 * Implements the shared cancel, with a mutex guarding the stop source against simultaneous use.
 */
#include "downloads/download_state.h"

#include <utility>

namespace orvel {

Error installation_cancelled() {
  return {std::errc::operation_canceled, "Installation cancelled."};
}

void DownloadState::cancel() {
  const std::lock_guard lock(mutex_);
  // Puts a fresh source in place before stopping the old one, so later installs get an unstopped
  // token.
  std::exchange(cancel_, {}).request_stop();
}

std::stop_token DownloadState::next_cancel() const {
  const std::lock_guard lock(mutex_);
  return cancel_.get_token();
}

void check_not_cancelled(const std::stop_token& stop) {
  if (stop.stop_requested()) throw installation_cancelled();
}

}  // namespace orvel
