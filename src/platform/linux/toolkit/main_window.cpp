/*
 * Runs the launcher's GTK window around a web view. Window operations may be requested from other
 * threads, so they are posted to the UI thread, while the window's state is copied under a mutex
 * for whoever asks. GTK's events feed that copy, the page's zoom and the caller's resize handler.
 * Every way of closing, whether from the title bar, the desktop or the program, passes the same
 * check before it quits, except a direct call to quit.
 */
#include "platform/linux/toolkit/main_window.h"

#include <malloc.h>

#include "platform/linux/gobject.h"
#include "platform/linux/main_context.h"
#include "platform/linux/toolkit/idle_time.h"
#include "platform/linux/toolkit/window_fit.h"
#include "platform/linux/toolkit/window_geometry.h"

// Last, because Xlib's macros take common words.
#include <gdk/gdkx.h>

namespace orvel {
namespace {

// The window's own colour shows wherever the view has not painted yet.
void paint_background(GtkWindow* window, const std::string& colour) {
  const ObjectPtr<GtkCssProvider> style(gtk_css_provider_new());
  const auto rule = fmt::format("window {{ background: {}; }}", colour);
  gtk_css_provider_load_from_data(style.get(), rule.c_str(), -1, nullptr);
  // The style context takes its own reference to the provider, so the local one may go at the end
  // of this function.
  gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(window)), GTK_STYLE_PROVIDER(style.get()),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

// Window managers give the focus only to a request that is newer than the player's last input.
guint32 current_time(GtkWindow* window) {
  // Only X11 can be asked for its server time, and the window must have its GDK surface by then,
  // which is why it is shown before this is called.
  auto* surface = gtk_widget_get_window(GTK_WIDGET(window));
  return GDK_IS_X11_WINDOW(surface) ? gdk_x11_get_server_time(surface) : GDK_CURRENT_TIME;
}

}  // namespace

// The frame is built from the window and the view, so the window has to stay declared ahead of it.
// The state starts as a guess from the setup and holds until the first window event replaces it.
DesktopWindow::DesktopWindow(const WindowSetup& setup, WebKitWebView* view)
    : window_(GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL))),
      view_(view),
      frame_(window_, view, [this] { toggle_maximize(); }),
      entry_(setup.identifier),
      least_{.width = setup.min_width, .height = setup.min_height},
      state_{.minimized = setup.start_minimized, .focused = !setup.start_minimized} {
  gtk_window_set_title(window_, setup.title.c_str());
  const auto area = opening_work_area();
  const auto size = within({.width = setup.width, .height = setup.height}, area);
  gtk_window_set_default_size(window_, size.width, size.height);
  // The view may shrink to what the work area allows, but least_ keeps the full size from the
  // setup, since the fitting zoom is measured against that.
  const auto least = within(least_, area);
  gtk_widget_set_size_request(GTK_WIDGET(view), least.width, least.height);
  gtk_window_set_position(window_, GTK_WIN_POS_CENTER);
  paint_background(window_, setup.background);
  if (setup.start_minimized) gtk_window_iconify(window_);

  on_signal(window_, "delete-event", [this](GdkEvent*) -> gboolean {
    close_if_allowed();
    // TRUE stops GTK from destroying the window by itself; closing happens through quit alone.
    return TRUE;
  });
}

// The handlers are connected before the window is shown, so the first allocation already sets the
// zoom and reaches the caller. Call it once, because another call would connect them again.
void DesktopWindow::open(std::function<void()> on_resized, bool prefers_dark) {
  prefers_dark_ = prefers_dark;
  on_signal(window_, "window-state-event", [this, on_resized](GdkEventWindowState* event) -> gboolean {
    take_state(event->new_window_state);
    // The new state is stored first, so a handler that reads it sees the change it is told about.
    if (event->changed_mask & GDK_WINDOW_STATE_MAXIMIZED) on_resized();
    return FALSE;
  });
  on_signal(view_, "size-allocate", [this, on_resized](GdkRectangle* allocation) {
    fit_page({.width = allocation->width, .height = allocation->height});
    on_resized();
  });
  gtk_widget_grab_focus(GTK_WIDGET(view_));
  gtk_widget_show(GTK_WIDGET(window_));
}

void DesktopWindow::take_state(GdkWindowState flags) {
  const WindowState state{.visible = gtk_widget_get_visible(GTK_WIDGET(window_)) != FALSE,
                          .minimized = (flags & GDK_WINDOW_STATE_ICONIFIED) != 0,
                          .maximized = (flags & GDK_WINDOW_STATE_MAXIMIZED) != 0,
                          .focused = (flags & GDK_WINDOW_STATE_FOCUSED) != 0};
  // The request for attention has served its purpose once the player is at the window.
  if (state.focused) gtk_window_set_urgency_hint(window_, FALSE);
  // Guards just the copy. Events write it on the UI thread, and state() reads it from elsewhere.
  const std::lock_guard lock(mutex_);
  state_ = state;
}

WindowState DesktopWindow::state() const {
  const std::lock_guard lock(mutex_);
  return state_;
}

void DesktopWindow::show() {
  post_to_ui([this] { gtk_widget_show(GTK_WIDGET(window_)); });
}

void DesktopWindow::hide() {
  post_to_ui([this] {
    if (!gtk_widget_get_visible(GTK_WIDGET(window_))) return;
    int x = 0;
    int y = 0;
    // Read while the window is still on screen, and given back after it is hidden, for the next
    // show to use.
    gtk_window_get_position(window_, &x, &y);
    gtk_widget_hide(GTK_WIDGET(window_));
    // Or it would come back in the middle of the screen.
    gtk_window_move(window_, x, y);
  });
}

void DesktopWindow::minimize() {
  post_to_ui([this] { gtk_window_iconify(window_); });
}

void DesktopWindow::present() {
  post_to_ui([this] {
    // Restored and shown first, since a minimized or hidden window could not take the focus.
    gtk_window_deiconify(window_);
    gtk_widget_show(GTK_WIDGET(window_));
    gtk_window_present_with_time(window_, current_time(window_));
  });
}

void DesktopWindow::toggle_maximize() {
  post_to_ui(
      [this] { gtk_window_is_maximized(window_) ? gtk_window_unmaximize(window_) : gtk_window_maximize(window_); });
}

void DesktopWindow::close() {
  post_to_ui([this] { close_if_allowed(); });
}

void DesktopWindow::on_close_request(std::function<bool()> handler) {
  // The handler is stored on the UI thread, where close_if_allowed also reads it, so it needs no
  // lock.
  post_to_ui([this, handler] { may_close_ = handler; });
}

void DesktopWindow::close_if_allowed() {
  bool allowed = true;
  // Without a handler the window may close. A handler that throws leaves the answer at true, so a
  // broken check cannot keep the window open for good.
  log_failure("Could not decide whether to close", [&] { allowed = !may_close_ || may_close_(); });
  if (allowed) quit();
}

void DesktopWindow::request_attention() {
  // An active window already has the player's attention, so the hint is cleared there instead of
  // set.
  post_to_ui([this] { gtk_window_set_urgency_hint(window_, !gtk_window_is_active(window_)); });
}

void DesktopWindow::set_zoom(double factor) {
  post_to_ui([this, factor] {
    page_zoom_ = factor;
    // A player's zoom of 1.5 in a view that needs 0.8 to fit gives 1.2. Both factors are kept
    // apart, so that changing one does not lose the other.
    webkit_web_view_set_zoom_level(view_, page_zoom_ * fitting_zoom_);
  });
}

void DesktopWindow::fit_page(LogicalSize allocated) {
  const auto zoom = fitting_zoom(allocated, least_);
  // Allocations arrive often, and setting the same zoom again would be work for nothing.
  if (zoom == fitting_zoom_) return;
  fitting_zoom_ = zoom;
  webkit_web_view_set_zoom_level(view_, page_zoom_ * fitting_zoom_);
}

// Waits for a result that the UI thread's main loop delivers, so a call from that thread would
// block its own answer until the patience runs out. False means that it took too long; a failed
// clearing throws.
bool DesktopWindow::clear_cache(Duration patience) {
  using Outcome = std::promise<void>;
  const auto finish = [](GObject* profile, GAsyncResult* result, gpointer pending) {
    const std::unique_ptr<Outcome> outcome(static_cast<Outcome*>(pending));
    try {
      call_checked(webkit_website_data_manager_clear_finish, WEBKIT_WEBSITE_DATA_MANAGER(profile), result);
      outcome->set_value();
    } catch (const Error&) {
      outcome->set_exception(std::current_exception());
    }
  };
  // On the heap, because the clearing may outlast this call after a timeout. The finish callback
  // takes ownership and deletes it.
  auto* outcome = new Outcome;
  auto cleared = outcome->get_future();
  post_to_ui([this, finish, outcome] {
    webkit_website_data_manager_clear(webkit_web_view_get_website_data_manager(view_), WEBKIT_WEBSITE_DATA_DISK_CACHE,
                                      0, nullptr, finish, outcome);
  });
  if (cleared.wait_for(patience) == std::future_status::timeout) return false;
  // Throws here, on the caller's thread, the error that the callback stored.
  cleared.get();
  return true;
}

void DesktopWindow::trim_memory() {
  post_to_ui([this] {
    webkit_website_data_manager_clear(webkit_web_view_get_website_data_manager(view_), WEBKIT_WEBSITE_DATA_MEMORY_CACHE,
                                      0, nullptr, nullptr, nullptr);
    // Hands freed heap memory back to the system. The cache is cleared without waiting, so what
    // that frees later is not covered by this call.
    malloc_trim(0);
  });
}

std::optional<Duration> DesktopWindow::idle_time() {
  return desktop_idle_time();
}

std::optional<DisplaySize> DesktopWindow::primary_display() {
  const auto now = geometry();
  // Wayland knows no primary monitor.
  if (now.primary_monitor) return now.primary_monitor->size;
  // Without a primary monitor the first in the list stands in, and with no monitor there is no
  // size to give.
  if (now.monitors.empty()) return std::nullopt;
  return now.monitors.front().size;
}

WindowGeometry DesktopWindow::geometry() {
  return call_on_ui([this] { return read_geometry(window_, prefers_dark_); });
}

void DesktopWindow::quit() {
  post_to_ui([this] {
    // Gone at once, though the background work gets a moment to stop.
    gtk_widget_hide(GTK_WIDGET(window_));
    // Sends the hiding to the display server now, as the main loop that would normally do so is
    // about to end.
    gdk_display_flush(gdk_display_get_default());
    gtk_main_quit();
  });
}

}  // namespace orvel
