#include "bridge/window_commands.h"

#include "bridge/window_queries.h"
#include "config/window.h"

namespace orvel {
namespace {

constexpr Duration CLEAR_CACHE_PATIENCE = 30s;
constexpr double SMALLEST_ZOOM = 0.25;
constexpr double LARGEST_ZOOM = 5;

struct TaskbarProgress {
  std::string status;
  // In percent; absent while the amount of work is unknown.
  std::optional<double> progress;

  void fields(auto& field) {
    field("status", status);
    field("progress", progress);
  }
};

std::optional<double> share_done(const TaskbarProgress& bar) {
  if (bar.status == "none") return std::nullopt;
  return std::clamp(bar.progress.value_or(0) / 100, 0.0, 1.0);
}

bool clear_cache(MainWindow& window) {
  const bool in_time =
      with_context("Could not clear the launcher cache", [&] { return window.clear_cache(CLEAR_CACHE_PATIENCE); });
  if (!in_time) throw Error("Timed out clearing the launcher cache.");
  return true;
}

int64_t idle_seconds(MainWindow& window) {
  const auto idle = window.idle_time();
  if (!idle) throw Error("The desktop did not report its last input time.");
  return *idle / 1s;
}

}  // namespace

void register_window_commands(Dispatcher& commands, MainWindow& window) {
  commands.at_once("plugin:window|minimize", [&] { window.minimize(); });
  commands.at_once("plugin:window|toggle_maximize", [&] { window.toggle_maximize(); });
  commands.at_once("plugin:window|close", [&] { window.close(); });
  commands.at_once("plugin:window|show", [&] { window.show(); });
  // The title bar's double click, which a window that cannot be maximized ignores.
  commands.at_once("plugin:window|internal_toggle_maximize", [&] {
    if (config::WINDOW_MAXIMIZABLE) window.toggle_maximize();
  });
  commands.at_once("plugin:window|request_user_attention", [&] { window.request_attention(); });
  commands.at_once("plugin:window|set_progress_bar", {"value"},
                   [&](TaskbarProgress bar) { window.set_progress(share_done(bar)); });
  commands.at_once("plugin:window|set_badge_count", {"value"},
                   [&](std::optional<uint32_t> count) { window.set_badge_count(count); });
  // Linux taskbars show no icon over the launcher's: the badge count stands in for it.
  commands.at_once("plugin:window|set_overlay_icon", [] {});
  commands.at_once("plugin:window|set_zoom", {"value"},
                   [&](double factor) { window.set_zoom(std::clamp(factor, SMALLEST_ZOOM, LARGEST_ZOOM)); });
  register_window_queries(commands, window);
  commands.task("clear_cache", [&] { return clear_cache(window); });
  // A task, because under Wayland it waits for the desktop's answer.
  commands.task("idle_seconds", [&] { return idle_seconds(window); });
}

}  // namespace orvel
