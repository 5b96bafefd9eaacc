// Where a window is and what surrounds it, read from GDK. For the UI thread.
#pragma once

#include <gtk/gtk.h>

#include "platform/desktop.h"

namespace orvel {

// `prefers_dark` is what the desktop's settings said before the launcher chose its own dark look.
WindowGeometry read_geometry(GtkWindow* window, bool prefers_dark);

}  // namespace orvel
