/*
 * Measures the room a monitor offers and derives a window size and a page zoom from it; without a
 * monitor, the wanted size stays as it is.
 */
#include "platform/linux/toolkit/window_fit.h"

#include <algorithm>

namespace orvel {

std::optional<LogicalSize> opening_work_area() {
  auto* display = gdk_display_get_default();
  if (!display) return std::nullopt;
  auto* monitor = gdk_display_get_primary_monitor(display);
  if (!monitor && gdk_display_get_n_monitors(display) > 0) monitor = gdk_display_get_monitor(display, 0);
  if (!monitor) return std::nullopt;
  GdkRectangle area;
  gdk_monitor_get_workarea(monitor, &area);
  return LogicalSize{.width = area.width, .height = area.height};
}

LogicalSize within(LogicalSize wanted, std::optional<LogicalSize> area) {
  if (!area || area->width <= 0 || area->height <= 0) return wanted;
  return {.width = std::min(wanted.width, area->width), .height = std::min(wanted.height, area->height)};
}

double fitting_zoom(LogicalSize allocated, LogicalSize least) {
  // A view without a size yet would otherwise give a zoom of zero or less.
  if (allocated.width <= 0 || allocated.height <= 0) return 1;
  const double across = double(allocated.width) / least.width;
  const double down = double(allocated.height) / least.height;
  // A view of 960 by 540 with a least size of 1280 by 800 gives 0.75 and 0.675; the smaller lets
  // both sides fit.
  return std::min({1.0, across, down});
}

}  // namespace orvel
