// Carries the page's calls to the launcher and the launcher's messages to the page, each way in order.
#pragma once

#include <webkit2/webkit2.h>

#include <thread>

#include "base/piece_queue.h"

namespace orvel {

class PageWire {
 public:
  explicit PageWire(WebKitWebView* view) : view_(view) {}

  // `take_call` runs off the UI thread, for one call at a time.
  void listen(std::function<void(Json)> take_call);
  // From any thread.
  void send(std::string message);

 private:
  void read_calls(std::stop_token stop);
  void flush();

  WebKitWebView* view_;
  std::function<void(Json)> take_call_;
  // A call comes in pieces, and is parsed as they come, so that one that carries files is not held twice.
  PieceQueue incoming_;
  std::mutex mutex_;
  // A message a line, so that a burst costs one trip to the web process.
  std::string outgoing_;
  // Last, so that it stops before the rest goes.
  std::jthread reader_;
};

}  // namespace orvel
