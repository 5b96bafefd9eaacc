/*
 * Registers the read-only window commands in three groups that differ in where their answers come
 * from. State and fixed traits are answered at once on the delivering thread, while geometry is
 * read in tasks because it has to wait. The handlers keep a reference to the window, so it must
 * outlive the dispatcher's last call. Names must differ across the groups, since the dispatcher
 * throws on a duplicate.
 */
#include "bridge/window_queries.h"

#include "config/window.h"

namespace orvel {
namespace {

// The point is in physical pixels on the desktop.
bool holds(const Monitor& monitor, double x, double y) {
  const double left = monitor.position.x;
  const double top = monitor.position.y;
  // The right and bottom edges are excluded, so neighbours never share a point: with one monitor
  // at 0, 1920 wide, and the next at 1920, x = 1919 is on the first and x = 1920 on the second.
  return x >= left && x < left + monitor.size.width && y >= top && y < top + monitor.size.height;
}

std::optional<Monitor> monitor_at(MainWindow& window, double x, double y) {
  // Kept in a local, because the iterator below points into it; the result is copied out before it
  // goes. Where monitors overlap, the first listed wins, and a point in a gap between them yields
  // nothing.
  const auto monitors = window.geometry().monitors;
  const auto found = std::ranges::find_if(monitors, [&](const Monitor& monitor) { return holds(monitor, x, y); });
  if (found == monitors.end()) return std::nullopt;
  return *found;
}

// What only the window of a phone has.
[[noreturn]] void refuse_mobile_only(std::string_view what, std::string_view system) {
  // Reads, for example, "Only a window on Android has an activity name."
  throw Error(fmt::format("Only a window on {} has {}.", system, what));
}

// Where the window is and what surrounds it. Each waits for the UI thread, so none runs at once.
void register_geometry_queries(Dispatcher& commands, MainWindow& window) {
  const auto read = [&](std::string name, auto answer) {
    // `answer` is captured by value, because the handler runs long after `read` and its parameters
    // are gone. Each call takes a fresh geometry, so two queries in a row may describe different
    // moments.
    commands.task(std::move(name), [&window, answer] { return answer(window.geometry()); });
  };
  // These lambdas return copies, not references: the geometry they read is a temporary that ends
  // with the call.
  read("plugin:window|title", [](const WindowGeometry& now) { return now.title; });
  read("plugin:window|theme", [](const WindowGeometry& now) { return now.theme; });
  read("plugin:window|scale_factor", [](const WindowGeometry& now) { return now.scale_factor; });
  read("plugin:window|is_fullscreen", [](const WindowGeometry& now) { return now.fullscreen; });
  read("plugin:window|inner_position", [](const WindowGeometry& now) { return now.inner.position; });
  read("plugin:window|inner_size", [](const WindowGeometry& now) { return now.inner.size; });
  read("plugin:window|outer_position", [](const WindowGeometry& now) { return now.outer.position; });
  read("plugin:window|outer_size", [](const WindowGeometry& now) { return now.outer.size; });
  read("plugin:window|current_monitor", [](const WindowGeometry& now) { return now.current_monitor; });
  read("plugin:window|primary_monitor", [](const WindowGeometry& now) { return now.primary_monitor; });
  read("plugin:window|available_monitors", [](const WindowGeometry& now) { return now.monitors; });
  read("plugin:window|cursor_position", [](const WindowGeometry& now) { return now.cursor; });
  commands.task("plugin:window|monitor_from_point", {"x", "y"},
                [&](double x, double y) { return monitor_at(window, x, y); });
}

// What the window's state says, without waiting for anything.
void register_window_states(Dispatcher& commands, MainWindow& window) {
  commands.at_once("plugin:window|is_minimized", [&] { return window.state().minimized; });
  commands.at_once("plugin:window|is_maximized", [&] { return window.state().maximized; });
  commands.at_once("plugin:window|is_visible", [&] { return window.state().visible; });
  commands.at_once("plugin:window|is_focused", [&] { return window.state().focused; });
  // A list even for the launcher's one window, since the page asks for all of them.
  commands.at_once("plugin:window|get_all_windows", [] { return std::vector{config::WINDOW_LABEL}; });
}

// How the window was made, which nothing changes while it is open.
void register_window_traits(Dispatcher& commands) {
  commands.at_once("plugin:window|is_decorated", [] { return config::WINDOW_DECORATED; });
  commands.at_once("plugin:window|is_resizable", [] { return config::WINDOW_RESIZABLE; });
  commands.at_once("plugin:window|is_maximizable", [] { return config::WINDOW_MAXIMIZABLE; });
  commands.at_once("plugin:window|is_minimizable", [] { return config::WINDOW_MINIMIZABLE; });
  commands.at_once("plugin:window|is_closable", [] { return config::WINDOW_CLOSABLE; });
  commands.at_once("plugin:window|is_always_on_top", [] { return config::WINDOW_ALWAYS_ON_TOP; });
  // Nothing in the launcher ever disables its window.
  commands.at_once("plugin:window|is_enabled", [] { return true; });
  // Registered although it always fails, so that the page gets this sentence and not the refusal
  // for unknown names.
  commands.at_once("plugin:window|activity_name", [] { refuse_mobile_only("an activity name", "Android"); });
  commands.at_once("plugin:window|scene_identifier", [] { refuse_mobile_only("a scene identifier", "iOS"); });
}

}  // namespace

void register_window_queries(Dispatcher& commands, MainWindow& window) {
  register_window_states(commands, window);
  register_window_traits(commands);
  register_geometry_queries(commands, window);
}

}  // namespace orvel
