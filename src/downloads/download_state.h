// What all running installs share: the player's cancel, the speed limit and the turns on files.
#pragma once

#include <mutex>
#include <stop_token>

#include "base/error.h"
#include "downloads/speed_limit.h"
#include "downloads/turns.h"

namespace orvel {

// "Installation cancelled.", which callers can tell by `is(std::errc::operation_canceled)`.
Error installation_cancelled();

class DownloadState {
 public:
  // Stops the work that is running now, and none that starts later.
  void cancel();
  // Stopped by the next cancel.
  std::stop_token next_cancel() const;

  SpeedLimit speed_limit;
  Turns turns;

 private:
  mutable std::mutex mutex_;
  std::stop_source cancel_;
};

// Stops when the player next cancels or the launcher quits. For as long as one piece of an install runs.
class InstallStop {
 public:
  InstallStop(const DownloadState& downloads, std::stop_token quitting)
      : on_cancel_(downloads.next_cancel(), Forward{source_}), on_quit_(quitting, Forward{source_}) {}

  std::stop_token token() const { return source_.get_token(); }
  void request() { source_.request_stop(); }

 private:
  struct Forward {
    std::stop_source source;
    void operator()() { source.request_stop(); }
  };

  std::stop_source source_;
  std::stop_callback<Forward> on_cancel_;
  std::stop_callback<Forward> on_quit_;
};

// Fails with `installation_cancelled` once a stop is requested.
void check_not_cancelled(const std::stop_token& stop);

}  // namespace orvel
