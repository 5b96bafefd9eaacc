/*
 * Checks the parts of a notification and shows it through the desktop's notifier. A blank or
 * over-long title is an error, whereas an over-long body is cut and an unknown route merely leaves
 * the notification without a click action.
 */
#include "shell/notifications.h"

#include "base/text.h"
#include "base/unicode.h"
#include "shell/main_window.h"

namespace orvel {
namespace {

constexpr size_t MAX_TITLE_CHARS = 160;
constexpr size_t MAX_BODY_CHARS = 500;
constexpr std::array CLICKABLE_ROUTES = {"home",    "mods",    "store",   "shots",   "locker",
                                         "friends", "servers", "support", "settings"};

}  // namespace

void notify_show(AppHandle& app, std::string_view title, const std::optional<std::string>& body,
                 const std::optional<std::string>& route) {
  Notification notification{.title = std::string(trim(title))};
  if (notification.title.empty() || char_count(notification.title) > MAX_TITLE_CHARS) {
    throw Error("Notification title must contain 1–160 characters.");
  }
  if (body && !trim(*body).empty()) notification.body = take_chars(*body, MAX_BODY_CHARS);
  if (route && is_one_of(*route, CLICKABLE_ROUTES)) {
    // The route is captured by value, as a click can come after this call has returned; the app is
    // captured by reference and must outlive the notification.
    notification.on_click = [&app, route] { restore_main_window(app, route); };
  }
  with_context("Could not show desktop notification", [&] { app.desktop.notifier.show(notification); });
}

}  // namespace orvel
