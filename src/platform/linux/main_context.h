// The way onto the UI thread, which runs GLib's default main context. Only the real launcher runs that context.
#pragma once

#include <functional>
#include <future>
#include <memory>

namespace orvel {

bool is_ui_thread();

// Returns at once. Steps run in the order posted; a failure is printed and goes no further.
void post_to_ui(std::function<void()> step);

// Waits for the step, and passes on its answer or its failure.
template <typename Step>
auto call_on_ui(Step step) {
  if (is_ui_thread()) return step();
  const auto task = std::make_shared<std::packaged_task<decltype(step())()>>(std::move(step));
  auto answer = task->get_future();
  post_to_ui([task] { (*task)(); });
  return answer.get();
}

}  // namespace orvel
