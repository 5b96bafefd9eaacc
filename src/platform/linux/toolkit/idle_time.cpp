/*
 * Finds the time since the last input by trying three sources in turn: the X server, GNOME's idle
 * monitor and KDE's screen saver service. The first that answers wins, and without an answer from
 * one of them the result is empty. The X query runs on the UI thread because it uses GTK's own
 * display connection.
 */
#include "platform/linux/toolkit/idle_time.h"

#include "platform/linux/gobject.h"
#include "platform/linux/main_context.h"

// Last, because Xlib's macros take common words.
#include <X11/extensions/scrnsaver.h>
#include <gdk/gdkx.h>

namespace orvel {
namespace {

constexpr Duration BUS_PATIENCE = 1s;
constexpr BusMethod GNOME_IDLE_TIME = {"org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core",
                                       "org.gnome.Mutter.IdleMonitor", "GetIdletime"};
constexpr BusMethod KDE_IDLE_TIME = {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                     "org.freedesktop.ScreenSaver", "GetSessionIdleTime"};

std::optional<Duration> ask_x_server() {
  auto* display = gdk_display_get_default();
  if (!GDK_IS_X11_DISPLAY(display)) return std::nullopt;
  auto* server = gdk_x11_display_get_xdisplay(display);
  int first_event = 0;
  int first_error = 0;
  XScreenSaverInfo info{};
  if (!XScreenSaverQueryExtension(server, &first_event, &first_error)) return std::nullopt;
  if (!XScreenSaverQueryInfo(server, DefaultRootWindow(server), &info)) return std::nullopt;
  // X reports milliseconds, as do the monitors below.
  return Duration(info.idle);
}

template <typename Milliseconds>
std::optional<Duration> ask_monitor(const BusMethod& method, const char* reply_type) {
  return attempt([&] {
    Milliseconds idle = 0;
    // The template argument has to match the reply type in width, because GLib writes through the
    // bare pointer: 64 bits for t, 32 for u.
    g_variant_get(call_session_bus(method, nullptr, reply_type, BUS_PATIENCE).get(), reply_type, &idle);
    return Duration(idle);
  });
}

}  // namespace

std::optional<Duration> desktop_idle_time() {
  if (const auto idle = call_on_ui(ask_x_server)) return idle;
  if (const auto idle = ask_monitor<guint64>(GNOME_IDLE_TIME, "(t)")) return idle;
  return ask_monitor<guint32>(KDE_IDLE_TIME, "(u)");
}

}  // namespace orvel
