/*
 * Queues work for GLib's default main context and tells whether the calling thread owns that
 * context now.
 */
#include "platform/linux/main_context.h"

#include <glib.h>

#include "base/error.h"

namespace orvel {

bool is_ui_thread() {
  return g_main_context_is_owner(g_main_context_default());
}

void post_to_ui(std::function<void()> step) {
  using Step = std::function<void()>;
  const auto run = [](gpointer posted) -> gboolean {
    log_failure("Could not update the window", *static_cast<Step*>(posted));
    return G_SOURCE_REMOVE;
  };
  // GLib calls this when it drops the source, so the step is freed even if it never ran.
  const auto release = [](gpointer posted) { delete static_cast<Step*>(posted); };
  // Not at idle priority, which a busy animation would starve.
  g_idle_add_full(G_PRIORITY_DEFAULT, run, new Step(std::move(step)), release);
}

}  // namespace orvel
