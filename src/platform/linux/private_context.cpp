#include "platform/linux/private_context.h"

namespace orvel {
namespace {

// The deadline's clock need not be the one that GLib goes by, so it is asked again this often.
constexpr Duration CLOCK_CHECK_INTERVAL = 500ms;

}  // namespace

PrivateContext::~PrivateContext() {
  // Callbacks that are due hold references which only running them releases.
  while (g_main_context_iteration(context_.get(), FALSE)) {
  }
  g_main_context_pop_thread_default(context_.get());
}

bool PrivateContext::run_until(const std::function<bool()>& is_done, const Deadline& deadline) {
  const std::stop_callback on_stop(deadline.stop(), [&] { g_main_context_wakeup(context_.get()); });
  while (!is_done()) {
    const auto remaining = deadline.stop().stop_requested() ? 0ms : deadline.remaining().value_or(Duration::max());
    run_once(std::clamp(remaining, 0ms, CLOCK_CHECK_INTERVAL));
    if (remaining <= 0ms) return is_done();
  }
  return true;
}

void PrivateContext::run_once(Duration longest_wait) {
  const std::unique_ptr<GSource, ReleaseWith<g_source_unref>> alarm(g_timeout_source_new(longest_wait.count()));
  g_source_set_callback(
      alarm.get(), [](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr, nullptr);
  g_source_attach(alarm.get(), context_.get());
  g_main_context_iteration(context_.get(), TRUE);
  g_source_destroy(alarm.get());
}

}  // namespace orvel
