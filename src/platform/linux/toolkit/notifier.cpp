/*
 * Shows notifications through the desktop's notification service and runs a callback when one is
 * clicked. The first call connects to the session bus and subscribes to two signals. Each
 * clickable notification then leaves its callback in a map under the id that the service returned,
 * and a click or a closing takes it out again. Calls to the service block until it replies or the
 * patience ends.
 */
#include "platform/linux/toolkit/notifier.h"

#include "base/text.h"
#include "platform/linux/key_file.h"
#include "platform/linux/main_context.h"
#include "platform/linux/toolkit/bus_objects.h"

namespace orvel {
namespace {

// The service may have to start first.
constexpr Duration PATIENCE = 10s;
constexpr gint32 DESKTOPS_OWN_TIMEOUT = -1;

constexpr BusMethod service_member(const char* name) {
  return {"org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications", name};
}

bool reads_markup() {
  char** capabilities = nullptr;
  g_variant_get(call_session_bus(service_member("GetCapabilities"), nullptr, "(as)", PATIENCE).get(), "(^as)",
                &capabilities);
  // Asked for each notification, so the answer fits whichever service is running at the time.
  return is_one_of("body-markup", take_texts(capabilities));
}

// Not GLib's escaping, whose entities for quotes some services show as they stand.
std::string without_markup(std::string_view text) {
  // The ampersand is replaced first; done later, it would also hit the ampersands of the entities
  // just written for the brackets.
  return replace_all(replace_all(replace_all(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

// The id that a reply or a signal begins with; 0 is no notification's.
guint32 notification_id(GVariant* arguments) {
  guint32 id = 0;
  // The type is checked first because GLib accepts no mismatch when a child is read. Arguments of
  // another shape give 0.
  if (g_str_has_prefix(g_variant_get_type_string(arguments), "(u")) g_variant_get_child(arguments, 0, "u", &id);
  return id;
}

}  // namespace

void DesktopNotifier::show(const Notification& notification) {
  // Subscribed before the notification is sent, so that a quick click is not missed.
  listen();
  const auto body = reads_markup() ? without_markup(notification.body) : notification.body;
  // Without a callback the first entry is null and ends the list at once, so the service is
  // offered no action.
  const char* const actions[] = {notification.on_click ? "default" : nullptr, "Open", nullptr};
  auto* hints = g_variant_new_parsed("{'desktop-entry': <%s>}", identifier_.c_str());
  auto* arguments = g_variant_new("(susss^as@a{sv}i)", product_name_.c_str(), 0U, identifier_.c_str(),
                                  notification.title.c_str(), body.c_str(), actions, hints, DESKTOPS_OWN_TIMEOUT);
  const auto id = notification_id(call_session_bus(service_member("Notify"), arguments, "(u)", PATIENCE).get());
  // Posted, since show may run on another thread while the map belongs to the UI thread.
  if (notification.on_click) post_to_ui([this, id, click = notification.on_click] { clicks_[id] = click; });
}

void DesktopNotifier::listen() {
  // Two first calls at the same time would otherwise both subscribe, and signals would be handled
  // twice. If connecting throws, bus_ stays empty and the next call tries again.
  const std::lock_guard lock(bus_mutex_);
  if (bus_) return;
  bus_ = session_bus();
  on_bus_signal(bus_.get(), service_member("ActionInvoked"), [this](GVariant* arguments) {
    if (const auto click = take_click(arguments)) click();
  });
  // The returned callback is dropped unrun, which frees what it holds once the notification is
  // gone.
  on_bus_signal(bus_.get(), service_member("NotificationClosed"),
                [this](GVariant* arguments) { take_click(arguments); });
}

std::function<void()> DesktopNotifier::take_click(GVariant* signal_arguments) {
  // Taking the entry out lets a callback run once at most. Ids that are not in the map, such as
  // those of other programs' notifications, give an empty function.
  auto found = clicks_.extract(notification_id(signal_arguments));
  return found ? std::move(found.mapped()) : nullptr;
}

}  // namespace orvel
