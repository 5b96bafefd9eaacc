// How the window fits a screen smaller than the launcher's least size, as a HiDPI screen at a scale of 2 is: the
// window asks for no more than the monitor's work area, and the page zooms out by as much as it falls short.
#pragma once

#include <gtk/gtk.h>

#include <optional>

namespace orvel {

struct LogicalSize {
  int width;
  int height;
};

// The work area of the monitor that a new window opens on: the primary one, or the first. Nothing where there is
// none.
std::optional<LogicalSize> opening_work_area();

// `wanted`, made small enough for `area`.
LogicalSize within(LogicalSize wanted, std::optional<LogicalSize> area);

// The page's zoom that lays it out at `least` in a view `allocated` in size; 1 where the view is as large or larger.
double fitting_zoom(LogicalSize allocated, LogicalSize least);

}  // namespace orvel
