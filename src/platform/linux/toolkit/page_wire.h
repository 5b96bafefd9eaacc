// Carries the page's calls to the launcher and the launcher's messages to the page, each way in order.
#pragma once

#include <webkit2/webkit2.h>

#include "base/tasks.h"

namespace orvel {

class PageWire {
 public:
  explicit PageWire(WebKitWebView* view) : view_(view) {}

  // `take_call` runs off the UI thread, for one call at a time.
  void listen(std::function<void(const std::string&)> take_call);
  // From any thread.
  void send(std::string message);

 private:
  void take_piece(const std::string& piece);
  void flush();

  WebKitWebView* view_;
  std::function<void(const std::string&)> take_call_;
  // Touched only on the lane.
  std::string incoming_;
  std::mutex mutex_;
  // A message a line, so that a burst costs one trip to the web process.
  std::string outgoing_;
  SerialLane lane_;
};

}  // namespace orvel
