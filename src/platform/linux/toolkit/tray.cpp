/*
 * Offers the launcher's tray icon as an object on the session bus and registers it with the
 * desktop's watcher. `create` exports the menu and the item, then follows the watcher's name, so
 * that the item is registered anew whenever a watcher appears. Panels read the icon and texts
 * through `property`. The replies to asynchronous calls set `registered_` and `has_host_`, which
 * tell whether the watcher took the item and whether something is there to draw it.
 */
#include "platform/linux/toolkit/tray.h"

#include <gtk/gtk.h>

#include "platform/linux/main_context.h"
#include "platform/linux/toolkit/bus_objects.h"

namespace orvel {
namespace {

constexpr auto WATCHER = "org.kde.StatusNotifierWatcher";
constexpr auto WATCHER_PATH = "/StatusNotifierWatcher";
constexpr int ICON_SIZES[] = {22, 32, 64};

constexpr auto DESCRIPTION = R"xml(<node><interface name="org.kde.StatusNotifierItem">
  <property name="Category" type="s" access="read"/>
  <property name="Id" type="s" access="read"/>
  <property name="Title" type="s" access="read"/>
  <property name="Status" type="s" access="read"/>
  <property name="IconName" type="s" access="read"/>
  <property name="IconPixmap" type="a(iiay)" access="read"/>
  <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
  <property name="ItemIsMenu" type="b" access="read"/>
  <property name="Menu" type="o" access="read"/>
  <method name="Activate"><arg type="i"/><arg type="i"/></method>
  <method name="SecondaryActivate"><arg type="i"/><arg type="i"/></method>
  <method name="Scroll"><arg type="i"/><arg type="s"/></method>
</interface></node>)xml";

// Alpha, red, green and blue, row by row.
GVariant* pixmap(GdkPixbuf* picture, int size) {
  const ObjectPtr<GdkPixbuf> scaled(gdk_pixbuf_scale_simple(picture, size, size, GDK_INTERP_BILINEAR));
  // Gives a picture without alpha an opaque fourth byte and keeps the alpha of one that has it, so
  // stepping four bytes per pixel holds for both.
  const ObjectPtr<GdkPixbuf> rgba(gdk_pixbuf_add_alpha(scaled.get(), FALSE, 0, 0, 0));
  std::vector<guint8> argb;
  for (int row = 0; row < size; ++row) {
    // Rows may be padded at the end, so each start is computed from the stride and not from the
    // width.
    const auto* pixel = gdk_pixbuf_read_pixels(rgba.get()) + row * gdk_pixbuf_get_rowstride(rgba.get());
    // Alpha moves to the front: the bytes 10, 20, 30, 255 become 255, 10, 20, 30.
    for (int column = 0; column < size; ++column, pixel += 4)
      argb.insert(argb.end(), {pixel[3], pixel[0], pixel[1], pixel[2]});
  }
  // The array copies the bytes, so `argb` may go when the function returns.
  return g_variant_new("(ii@ay)", size, size,
                       g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, argb.data(), argb.size(), 1));
}

GVariant* window_icon_pixmaps() {
  // The list is ours to free, but the icons in it still belong to GTK.
  const std::unique_ptr<GList, ReleaseWith<g_list_free>> icons(gtk_window_get_default_icon_list());
  GVariantBuilder pixmaps;
  g_variant_builder_init(&pixmaps, G_VARIANT_TYPE("a(iiay)"));
  for (const int size : ICON_SIZES) {
    // Each size is scaled from the first default icon. Without one the array stays empty, which is
    // still a valid value of its type.
    if (icons) g_variant_builder_add_value(&pixmaps, pixmap(GDK_PIXBUF(icons->data), size));
  }
  return g_variant_builder_end(&pixmaps);
}

// Without waiting, since the panel may question the item before it replies. `take` gets null for a failure.
void call_watcher(GDBusConnection* bus, const char* interface, const char* method, GVariant* arguments,
                  const char* reply_type, std::function<void(GVariant*)> take) {
  using Take = decltype(take);
  // Adopts the callback that was put on the heap for the call, and frees it after use. The reply
  // is released here too, so `take` must not keep the bare pointer.
  const auto finish = [](GObject* connection, GAsyncResult* result, gpointer pending) {
    const std::unique_ptr<Take> owned(static_cast<Take*>(pending));
    (*owned)(VariantPtr(g_dbus_connection_call_finish(G_DBUS_CONNECTION(connection), result, nullptr)).get());
  };
  // Where no watcher runs, the call fails instead of having the bus start one. A reply of another
  // type than `reply_type` also counts as a failure.
  g_dbus_connection_call(bus, WATCHER, WATCHER_PATH, interface, method, arguments, G_VARIANT_TYPE(reply_type),
                         G_DBUS_CALL_FLAGS_NO_AUTO_START, -1, nullptr, finish, new Take(std::move(take)));
}

}  // namespace

void DesktopTray::create(TrayIcon icon) {
  icon_ = std::move(icon);
  bus_ = session_bus();
  menu_.emplace(bus_.get());
  const auto take_call = [this](std::string_view method, GVariant*) -> GVariant* {
    // SecondaryActivate and Scroll are declared in the interface but do nothing here.
    if (method == "Activate") icon_.on_click();
    return nullptr;
  };
  offer_bus_object(bus_.get(), "/StatusNotifierItem", DESCRIPTION,
                   {take_call, std::bind_front(&DesktopTray::property, this)});
  // Comes last, because a panel may read the item and its menu as soon as the item is registered.
  follow_watcher();
}

void DesktopTray::set_menu(std::vector<TrayItem> items) {
  post_to_ui([this, items = std::move(items)] {
    // Checked on the UI thread when the task runs; items that arrive before `create` has made the
    // menu are dropped.
    if (menu_) menu_->replace(items);
  });
}

GVariant* DesktopTray::property(std::string_view name) const {
  if (name == "Category") return g_variant_new_string("ApplicationStatus");
  if (name == "Id") return g_variant_new_string(icon_.id.c_str());
  if (name == "Title") return g_variant_new_string(icon_.tooltip.c_str());
  if (name == "Status") return g_variant_new_string("Active");
  if (name == "IconPixmap") return window_icon_pixmaps();
  // No icon name, no pictures, the tooltip as title and no further text. The tooltip is passed as
  // an argument, so quotes in it cannot upset the parsing.
  if (name == "ToolTip") return g_variant_new_parsed("('', @a(iiay) [], %s, '')", icon_.tooltip.c_str());
  if (name == "ItemIsMenu") return g_variant_new_boolean(FALSE);
  if (name == "Menu") return g_variant_new_object_path(TrayMenu::PATH);
  // Of the declared properties, IconName is the one that gets here; its type is a string as well.
  return g_variant_new_string("");
}

void DesktopTray::follow_watcher() {
  const auto appeared = [](GDBusConnection*, const char*, const char*, gpointer tray) {
    static_cast<DesktopTray*>(tray)->register_item();
  };
  const auto vanished = [](GDBusConnection*, const char*, gpointer tray) {
    static_cast<DesktopTray*>(tray)->registered_ = false;
  };
  // GIO reports a watcher that is already running as well as one that starts later, so it does not
  // matter whether the panel or the launcher comes first.
  g_bus_watch_name_on_connection(bus_.get(), WATCHER, G_BUS_NAME_WATCHER_FLAGS_NONE, appeared, vanished, this, nullptr);
  // The signal's arguments are ignored; it is just a cue to ask again whether there is a host.
  on_bus_signal(bus_.get(), {WATCHER, WATCHER_PATH, WATCHER, nullptr}, [this](GVariant*) { ask_for_host(); });
}

void DesktopTray::register_item() {
  // The connection's unique name, such as :1.42, identifies the item, so no further bus name has
  // to be owned. The reply carries no data, and its arrival is what counts as success.
  call_watcher(bus_.get(), WATCHER, "RegisterStatusNotifierItem",
               g_variant_new("(s)", g_dbus_connection_get_unique_name(bus_.get())), "()",
               [this](GVariant* reply) { registered_ = reply != nullptr; });
  ask_for_host();
}

// A watcher only keeps the list of items. It takes a host to draw them.
void DesktopTray::ask_for_host() {
  call_watcher(bus_.get(), "org.freedesktop.DBus.Properties", "Get",
               g_variant_new("(ss)", WATCHER, "IsStatusNotifierHostRegistered"), "(v)", [this](GVariant* reply) {
                 // The property comes as a variant inside a tuple. Comparing it with a ready-made
                 // `(<true>,)` checks type and value in one step, so false, a value of another
                 // type and a failed call all mean that there is no host.
                 const VariantPtr yes(g_variant_ref_sink(g_variant_new_parsed("(<true>,)")));
                 has_host_ = reply && g_variant_equal(reply, yes.get());
               });
}

}  // namespace orvel
