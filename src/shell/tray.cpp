/*
 * Runs the tray icon, its menu and the hiding of the window on close. Each refresh builds the menu
 * anew from the stored language and the recent servers. The menu's callbacks refer to the app and
 * the pending link, so both must outlive the tray. Closing hides the window only if the icon is
 * shown, the settings can be read and closeToTray is not false; otherwise the close goes ahead.
 */
#include "shell/tray.h"

#include "config/identity.h"
#include "playtime/play_stats.h"
#include "profiles/version_id.h"
#include "servers/server_address.h"
#include "settings/settings.h"
#include "shell/main_window.h"
#include "shell/notifications.h"
#include "shell/tray_texts.h"

namespace orvel {
namespace {

constexpr size_t MAX_RECENT_SERVERS = 5;

std::vector<TrayItem> recent_server_items(AppHandle& app, PendingLink& pending) {
  const auto stats = attempt([&] { return playtime_stats(app); }).value_or(PlayStats());
  std::vector<TrayItem> items;
  for (const auto& server : stats.recent) {
    // Entries that fail either check are skipped without being counted, so they use up none of the
    // five places.
    if (!parse_server_address(server.address) || !is_valid_version_id(server.version)) continue;
    // The server is copied into the callback, because the statistics it comes from are gone when
    // this function returns.
    const auto join_server = [&app, &pending, server] {
      restore_main_window(app);
      offer_deep_link(app, pending, JoinLink{server.address, server.version});
    };
    items.push_back({fmt::format("{} ({})", server.address, server.version), join_server});
    if (items.size() == MAX_RECENT_SERVERS) break;
  }
  return items;
}

// The pages store the language they are shown in; a damaged settings file leaves the tray in English.
const TrayTexts& texts_of(const AppHandle& app) {
  const auto settings = attempt([&] { return settings_get(app); }).value_or(Json::object());
  return tray_texts(text_at(settings, "uiLanguage").value_or(""));
}

std::vector<TrayItem> build_tray_menu(AppHandle& app, PendingLink& pending) {
  const auto& texts = texts_of(app);
  std::vector<TrayItem> menu{{std::string(texts.open), [&app] { restore_main_window(app); }},
                             {std::string(texts.friends), [&app] { restore_main_window(app, "friends"); }}};
  const auto recent = recent_server_items(app, pending);
  if (!recent.empty()) menu.push_back({.label = std::string(texts.recent_servers), .submenu = recent});
  menu.push_back(TrayItem::separator());
  menu.push_back({std::string(texts.quit), [&app] { app.desktop.window.quit(); }});
  return menu;
}

void show_tray_hint(AppHandle& app) {
  // Stored before the hint is shown, so a notification that fails is not tried again at the next
  // close.
  settings_set(app, {{"trayHintSeen", true}});
  const auto& texts = texts_of(app);
  notify_show(app, texts.hint_title, std::string(texts.hint_body));
}

// Answers whether the window went to the tray.
bool hide_in_tray(AppHandle& app) {
  // Without an icon there would be nothing in the tray to bring a hidden window back with.
  if (!app.desktop.tray.is_shown()) return false;
  Settings settings;
  if (!log_failure("Could not read the Orvel tray setting", [&] { settings = settings_get(app); })) return false;
  // A missing setting counts as true, so hiding is the default.
  if (!bool_at(settings, "closeToTray").value_or(true)) return false;

  app.desktop.window.hide();
  if (!bool_at(settings, "trayHintSeen").value_or(false)) {
    // This is the UI thread, which must not wait for the notification service.
    app.tasks.spawn("Could not show the Orvel tray hint", [&app](std::stop_token) { show_tray_hint(app); });
  }
  return true;
}

}  // namespace

void start_tray(AppHandle& app, PendingLink& pending) {
  log_failure("Could not create the Orvel tray icon", [&] {
    app.desktop.tray.create({.id = "orvel-desktop", .tooltip = std::string(config::PRODUCT_NAME), .on_click = [&app] {
                               restore_main_window(app);
                             }});
    // If creating the icon throws, this step and the next are skipped, and closing keeps its usual
    // effect. A failure to build the menu is logged inside the call and does not keep the close
    // handler from being set.
    refresh_tray_menu(app, pending);
    // The handler answers whether the close may go on, hence the negation: a window that went to
    // the tray answers false.
    app.desktop.window.on_close_request([&app] { return !hide_in_tray(app); });
  });
}

void refresh_tray_menu(AppHandle& app, PendingLink& pending) {
  log_failure("Could not refresh recent servers in the tray",
              [&] { app.desktop.tray.set_menu(build_tray_menu(app, pending)); });
}

}  // namespace orvel
