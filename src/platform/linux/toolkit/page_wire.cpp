/*
 * Pieces of calls arrive on the UI thread and gather in `incoming_`, from which a reader thread
 * takes whole calls. Messages to the page gather in `outgoing_` under a lock until `flush`
 * delivers them on the UI thread.
 */
#include "platform/linux/toolkit/page_wire.h"

#include "platform/linux/gobject.h"
#include "platform/linux/main_context.h"
#include "platform/linux/toolkit/page_script.h"

namespace orvel {

void PageWire::listen(std::function<void(Json)> take_call) {
  // Set before the reader starts, as that thread uses it without a lock.
  take_call_ = std::move(take_call);
  on_page_message(view_, "call", [this](std::string piece) { incoming_.add(std::move(piece)); });
  // A page that died in the middle of a call must not spoil its successor's first one.
  on_signal(view_, "web-process-terminated",
            [this](WebKitWebProcessTerminationReason) { incoming_.drop_unfinished(); });
  reader_ = std::jthread([this](std::stop_token stop) { read_calls(stop); });
}

void PageWire::read_calls(std::stop_token stop) {
  while (!stop.stop_requested()) {
    // An exception that left the thread's function would end the whole program.
    log_failure("Could not read a call from the page", [&] {
      if (auto call = incoming_.next(stop)) take_call_(std::move(*call));
    });
  }
}

void PageWire::send(std::string message) {
  const std::lock_guard lock(mutex_);
  // Whoever finds the buffer empty posts the flush. If a, b and c are sent before it runs, one
  // delivery carries "a\nb\nc".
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
