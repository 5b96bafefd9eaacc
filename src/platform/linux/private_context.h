// For GLib's asynchronous calls on a thread of ours, whether or not the default main context runs.
#pragma once

#include <functional>

#include "base/deadline.h"
#include "platform/linux/gobject.h"

namespace orvel {

// This thread's main context for as long as it lives. Its callbacks run only inside `run_until`.
class PrivateContext {
 public:
  PrivateContext() { g_main_context_push_thread_default(context_.get()); }
  PrivateContext(const PrivateContext&) = delete;
  PrivateContext& operator=(const PrivateContext&) = delete;
  ~PrivateContext();

  // Answers false when the deadline comes first. What is ready runs even under a deadline that has passed.
  bool run_until(const std::function<bool()>& is_done, const Deadline& deadline);

 private:
  void run_once(Duration longest_wait);

  std::unique_ptr<GMainContext, ReleaseWith<g_main_context_unref>> context_{g_main_context_new()};
};

}  // namespace orvel
