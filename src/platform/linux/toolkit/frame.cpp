#include "platform/linux/toolkit/frame.h"

#include "platform/linux/gobject.h"
#include "platform/linux/toolkit/page_script.h"

namespace orvel {
namespace {

constexpr int EDGE_SIZE = 4;
constexpr int CORNER_SIZE = 10;

struct Grip {
  GdkWindowEdge edge;
  const char* cursor;
  GtkAlign horizontal;
  GtkAlign vertical;
};

// The corners come last, to lie above the sides.
constexpr Grip GRIPS[] = {
    {GDK_WINDOW_EDGE_NORTH, "n-resize", GTK_ALIGN_FILL, GTK_ALIGN_START},
    {GDK_WINDOW_EDGE_SOUTH, "s-resize", GTK_ALIGN_FILL, GTK_ALIGN_END},
    {GDK_WINDOW_EDGE_WEST, "w-resize", GTK_ALIGN_START, GTK_ALIGN_FILL},
    {GDK_WINDOW_EDGE_EAST, "e-resize", GTK_ALIGN_END, GTK_ALIGN_FILL},
    {GDK_WINDOW_EDGE_NORTH_WEST, "nw-resize", GTK_ALIGN_START, GTK_ALIGN_START},
    {GDK_WINDOW_EDGE_NORTH_EAST, "ne-resize", GTK_ALIGN_END, GTK_ALIGN_START},
    {GDK_WINDOW_EDGE_SOUTH_WEST, "sw-resize", GTK_ALIGN_START, GTK_ALIGN_END},
    {GDK_WINDOW_EDGE_SOUTH_EAST, "se-resize", GTK_ALIGN_END, GTK_ALIGN_END},
};

// An invisible strip above the page, there for as long as the window is not maximized.
GtkWidget* create_grip(GtkWindow* window, const Grip& grip) {
  auto* box = gtk_event_box_new();
  const int size = grip.horizontal == GTK_ALIGN_FILL || grip.vertical == GTK_ALIGN_FILL ? EDGE_SIZE : CORNER_SIZE;
  gtk_widget_set_size_request(box, size, size);
  gtk_widget_set_halign(box, grip.horizontal);
  gtk_widget_set_valign(box, grip.vertical);
  on_signal(box, "realize", [box, grip] {
    const ObjectPtr<GdkCursor> cursor(gdk_cursor_new_from_name(gtk_widget_get_display(box), grip.cursor));
    gdk_window_set_cursor(gtk_widget_get_window(box), cursor.get());
  });
  on_signal(box, "button-press-event", [window, grip](GdkEventButton* event) -> gboolean {
    if (event->type != GDK_BUTTON_PRESS || event->button != GDK_BUTTON_PRIMARY) return FALSE;
    gtk_window_begin_resize_drag(window, grip.edge, GDK_BUTTON_PRIMARY, event->x_root, event->y_root, event->time);
    return TRUE;
  });
  g_object_bind_property(window, "is-maximized", box, "visible", G_BINDING_INVERT_BOOLEAN);
  return box;
}

// With a title bar of its own that is never shown, the window keeps GTK's shadow.
void remove_system_frame(GtkWindow* window) {
  gtk_window_set_titlebar(window, gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0));
  // On a desktop that cannot show the shadow, GTK would draw a solid border in its place.
  if (!gtk_style_context_has_class(gtk_widget_get_style_context(GTK_WIDGET(window)), "solid-csd")) return;
  gtk_window_set_titlebar(window, nullptr);
  gtk_window_set_decorated(window, FALSE);
}

}  // namespace

Frame::Frame(GtkWindow* window, WebKitWebView* view, std::function<void()> toggle_maximize) : window_(window) {
  remove_system_frame(window);
  auto* overlay = gtk_overlay_new();
  gtk_container_add(GTK_CONTAINER(overlay), GTK_WIDGET(view));
  for (const auto& grip : GRIPS)
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay), create_grip(window, grip));
  gtk_container_add(GTK_CONTAINER(window), overlay);
  gtk_widget_show_all(overlay);

  follow_pointer(view);
  on_page_message(view, "frame", [this, toggle_maximize](const std::string& request) {
    if (request == "maximize") return toggle_maximize();
    if (press_) press_->on_drag_region = true;
    move_if_dragged();
  });
}

void Frame::follow_pointer(WebKitWebView* view) {
  on_signal(view, "button-press-event", [this](GdkEventButton* event) -> gboolean {
    if (event->button != GDK_BUTTON_PRIMARY) return FALSE;
    press_ = Press{static_cast<int>(event->x_root), static_cast<int>(event->y_root), event->time};
    return FALSE;
  });
  on_signal(view, "button-release-event", [this](GdkEventButton*) -> gboolean {
    press_.reset();
    return FALSE;
  });
  on_signal(view, "motion-notify-event", [this, view](GdkEventMotion* event) -> gboolean {
    if (!press_ || !(event->state & GDK_BUTTON1_MASK)) return FALSE;
    press_->travelled |= gtk_drag_check_threshold(GTK_WIDGET(view), press_->x, press_->y, event->x_root, event->y_root);
    move_if_dragged();
    return FALSE;
  });
}

// Not at the press itself: the window manager would take the pointer, and the page would never see a double click.
void Frame::move_if_dragged() {
  if (!press_ || !press_->on_drag_region || !press_->travelled) return;
  gtk_window_begin_move_drag(window_, GDK_BUTTON_PRIMARY, press_->x, press_->y, press_->time);
  press_.reset();
}

}  // namespace orvel
