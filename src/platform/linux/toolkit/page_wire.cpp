#include "platform/linux/toolkit/page_wire.h"

#include "platform/linux/gobject.h"
#include "platform/linux/main_context.h"
#include "platform/linux/toolkit/page_script.h"

namespace orvel {

void PageWire::listen(std::function<void(const std::string&)> take_call) {
  take_call_ = std::move(take_call);
  on_page_message(view_, "call",
                  [this](std::string piece) { lane_.post([this, piece = std::move(piece)] { take_piece(piece); }); });
  // A page that died in the middle of a call must not spoil its successor's first one.
  on_signal(view_, "web-process-terminated",
            [this](WebKitWebProcessTerminationReason) { lane_.post([this] { incoming_ = std::string(); }); });
}

void PageWire::take_piece(const std::string& piece) {
  incoming_ += piece;
  if (!incoming_.ends_with('\n')) return;
  log_failure("Could not read a call from the page", [&] { take_call_(std::exchange(incoming_, {})); });
}

void PageWire::send(std::string message) {
  const std::lock_guard lock(mutex_);
  if (outgoing_.empty()) {
    outgoing_ = std::move(message);
    post_to_ui([this] { flush(); });
  } else {
    outgoing_.append("\n").append(message);
  }
}

void PageWire::flush() {
  std::unique_lock lock(mutex_);
  const auto lines = std::exchange(outgoing_, {});
  lock.unlock();
  call_page_script(view_, "deliver", lines);
}

}  // namespace orvel
