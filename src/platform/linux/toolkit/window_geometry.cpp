/*
 * Takes a snapshot of a window, the monitors, the pointer and the theme, turning GDK's logical
 * measures into physical pixels. `read_geometry` first collects what does not depend on the
 * window's surface, then adds position, size and current monitor if there is one. Monitors are
 * converted with their own scale, the window and the pointer with the window's.
 */
#include "platform/linux/toolkit/window_geometry.h"

#include "base/text.h"
#include "platform/linux/gobject.h"

namespace orvel {
namespace {

// GDK measures in logical pixels; each of them is `scale` physical ones.
ScreenPoint physical_point(int x, int y, int scale) {
  return {.x = x * scale, .y = y * scale};
}

DisplaySize physical_size(int width, int height, int scale) {
  // Negative lengths are raised to 0 first, as the unsigned result would otherwise be huge: -1 at
  // a scale of 2 would become 4294967294.
  return {.width = static_cast<uint32_t>(std::max(width, 0) * scale),
          .height = static_cast<uint32_t>(std::max(height, 0) * scale)};
}

ScreenArea physical_area(const GdkRectangle& area, int scale) {
  return {.position = physical_point(area.x, area.y, scale), .size = physical_size(area.width, area.height, scale)};
}

Monitor monitor_record(GdkMonitor* monitor) {
  // The position is scaled along with the size: a monitor at x = 1920 with a scale of 2 is
  // recorded at 3840.
  const int scale = gdk_monitor_get_scale_factor(monitor);
  GdkRectangle area;
  gdk_monitor_get_geometry(monitor, &area);
  GdkRectangle work_area;
  gdk_monitor_get_workarea(monitor, &work_area);
  const char* model = gdk_monitor_get_model(monitor);
  const auto whole = physical_area(area, scale);
  return {.name = model ? std::optional<std::string>(model) : std::nullopt,
          .size = whole.size,
          .position = whole.position,
          .work_area = physical_area(work_area, scale),
          .scale_factor = double(scale)};
}

std::optional<Monitor> record_of(GdkMonitor* monitor) {
  // GDK may name no primary monitor, as under Wayland, and the record is then left empty.
  if (!monitor) return std::nullopt;
  return monitor_record(monitor);
}

std::vector<Monitor> monitors_of(GdkDisplay* display) {
  std::vector<Monitor> monitors;
  for (int index = 0; index < gdk_display_get_n_monitors(display); ++index)
    monitors.push_back(monitor_record(gdk_display_get_monitor(display, index)));
  return monitors;
}

std::optional<ScreenPoint> cursor_of(GdkDisplay* display, int scale) {
  auto* seat = gdk_display_get_default_seat(display);
  auto* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
  // A seat can be without a pointer, and a display without a seat; both give no position instead
  // of a false 0, 0.
  if (!pointer) return std::nullopt;
  int x = 0;
  int y = 0;
  gdk_device_get_position(pointer, nullptr, &x, &y);
  return physical_point(x, y, scale);
}

// As the web view decides its own dark look: by the desktop's preference or the name of its theme, where GTK_THEME
// may name the theme's dark variant as "Name:dark".
Theme desktop_theme(bool prefers_dark) {
  if (prefers_dark) return Theme::dark;
  const char* forced = g_getenv("GTK_THEME");
  std::string name;
  // The variable takes precedence over the setting, as it does in GTK itself.
  if (forced) {
    name = forced;
  } else {
    char* chosen = nullptr;
    // Unlike `g_getenv`, this hands out a copy that the caller owns.
    g_object_get(gtk_settings_get_default(), "gtk-theme-name", &chosen, nullptr);
    name = take_text(chosen);
  }
  // Only the ending counts: "Adwaita-dark" and "Adwaita:dark" are dark, while "Darkly" is light.
  const bool dark = ends_with_ignore_case(name, "-dark") || ends_with_ignore_case(name, ":dark");
  return dark ? Theme::dark : Theme::light;
}

// The part of the window that the page fills. It leaves out the shadow that GTK draws on a desktop that can show one.
ScreenArea page_area(GtkWindow* window, GdkWindow* surface, int scale) {
  int x = 0;
  int y = 0;
  gdk_window_get_origin(surface, &x, &y);
  // The whole surface is the fallback for a window without a child.
  GtkAllocation content{
      .x = 0, .y = 0, .width = gdk_window_get_width(surface), .height = gdk_window_get_height(surface)};
  if (auto* child = gtk_bin_get_child(GTK_BIN(window))) gtk_widget_get_allocation(child, &content);
  // Logical values are added before scaling. An origin of 100, 50 with the child at 26, 23 and a
  // scale of 2 gives 252, 146.
  return {.position = physical_point(x + content.x, y + content.y, scale),
          .size = physical_size(content.width, content.height, scale)};
}

// Where the window is: nothing until it is first shown.
void place_window(WindowGeometry& geometry, GtkWindow* window, GdkWindow* surface, int scale) {
  GdkRectangle frame;
  // The frame includes the window manager's decorations, which is what sets `outer` apart from
  // `inner`.
  gdk_window_get_frame_extents(surface, &frame);
  geometry.inner = page_area(window, surface, scale);
  geometry.outer = physical_area(frame, scale);
  geometry.fullscreen = (gdk_window_get_state(surface) & GDK_WINDOW_STATE_FULLSCREEN) != 0;
  geometry.current_monitor = record_of(gdk_display_get_monitor_at_window(gdk_window_get_display(surface), surface));
}

}  // namespace

WindowGeometry read_geometry(GtkWindow* window, bool prefers_dark) {
  auto* display = gtk_widget_get_display(GTK_WIDGET(window));
  const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(window));
  const char* title = gtk_window_get_title(window);
  WindowGeometry geometry{.title = title ? title : "",
                          .scale_factor = double(scale),
                          .theme = desktop_theme(prefers_dark),
                          .monitors = monitors_of(display),
                          .primary_monitor = record_of(gdk_display_get_primary_monitor(display)),
                          .cursor = cursor_of(display, scale)};
  // A window has no surface until it is realized. Until then, the fields that `place_window` fills
  // keep their defaults.
  if (auto* surface = gtk_widget_get_window(GTK_WIDGET(window))) place_window(geometry, window, surface, scale);
  return geometry;
}

}  // namespace orvel
