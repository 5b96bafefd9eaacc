/*
 * Builds a WebKitGTK view that keeps to the application's pages. The web context with its folders,
 * languages and downloads comes first, then the view made from it, then the settings and signal
 * handlers. From there on the work is driven by signals: they decide on navigation, trim the
 * context menu, pass side buttons to the page and reload it after a crash. No page is loaded
 * during creation, so the handlers are in place before the first one.
 */
#include "platform/linux/toolkit/web_view.h"

#include <fmt/format.h>

#include "base/text.h"
#include "platform/graphics.h"
#include "platform/linux/gobject.h"
#include "platform/linux/toolkit/downloads.h"
#include "platform/linux/toolkit/page_script.h"

namespace orvel {
namespace {

// Keeps a page that crashes as it loads from taking a whole processor.
constexpr guint RELOAD_DELAY_MS = 500;
// X's numbers for the mouse's side buttons; the web's are five lower.
constexpr guint BACK_BUTTON = 8;
constexpr guint FORWARD_BUTTON = 9;
constexpr guint WEB_BUTTON_OFFSET = 5;

// `limit_context_menu` keeps these entries and removes the rest.
constexpr WebKitContextMenuAction EDITING_ACTIONS[] = {WEBKIT_CONTEXT_MENU_ACTION_CUT, WEBKIT_CONTEXT_MENU_ACTION_COPY,
                                                       WEBKIT_CONTEXT_MENU_ACTION_PASTE,
                                                       WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL};

ObjectPtr<WebKitWebContext> create_context(const KnownFolders& folders) {
  const auto data = folders.app_data / "webview";
  const auto cache = folders.app_cache / "webview";
  const ObjectPtr<WebKitWebsiteDataManager> profile(webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
  ObjectPtr<WebKitWebContext> context(webkit_web_context_new_with_website_data_manager(profile.get()));
  // Languages and downloads are set before a view exists, so they already hold for the first page.
  use_player_languages(context.get());
  save_downloads_to(context.get(), folders.downloads);
  return context;
}

void apply_settings(WebKitSettings* settings) {
  webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
  webkit_settings_set_media_playback_requires_user_gesture(settings, FALSE);
  // Without this cache, a page that has been left is not kept in memory for going back.
  webkit_settings_set_enable_page_cache(settings, FALSE);
  // Where the processor draws anyway, compositing the page's layers through software GL costs some 200 MB and
  // more processor time than painting them straight. WebGL keeps working either way.
  if (!draws_in_hardware())
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  // The numbers of the stock user agent are frozen, so this is how the pages learn the engine's real version.
  const auto version =
      fmt::format("{}.{}.{}", webkit_get_major_version(), webkit_get_minor_version(), webkit_get_micro_version());
  // This adds to the stock user agent instead of replacing it, so pages that look for its usual
  // parts still find them.
  webkit_settings_set_user_agent_with_application_details(settings, "WebKitGTK", version.c_str());
}

// What a page has made itself (a blob, a data address) can be saved, but never shown in the page's place.
void stay_in_application(WebKitWebView* view) {
  on_signal(view, "decide-policy", [](WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) -> gboolean {
    // Returning false leaves the decision to WebKit. This has to come before `target_address`,
    // which casts to the navigation class that a response decision does not belong to.
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    const std::string_view address = target_address(decision);
    // Tested ahead of the address check, so these are downloaded whether they come as a navigation
    // or as a request for a new window.
    if (address.starts_with("blob:") || address.starts_with("data:")) {
      webkit_policy_decision_download(decision);
    } else if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && address.starts_with(APPLICATION_ROOT)) {
      webkit_policy_decision_use(decision);
    } else {
      // This also catches a request for a new window with one of the application's own addresses,
      // so no second view is opened.
      webkit_policy_decision_ignore(decision);
    }
    return TRUE;
  });
}

// WebKit would report them as the left button.
void forward_side_buttons(WebKitWebView* view) {
  const auto forward = [view](GdkEventButton* event) -> gboolean {
    if (event->button != BACK_BUTTON && event->button != FORWARD_BUTTON) return FALSE;
    // GDK reports a double or triple click as extra events beside the plain presses. They are
    // swallowed, so that the page gets one "mousedown" for each press.
    if (event->type != GDK_BUTTON_PRESS && event->type != GDK_BUTTON_RELEASE) return TRUE;
    auto details = page_point(view, event->x, event->y);
    details["type"] = event->type == GDK_BUTTON_PRESS ? "mousedown" : "mouseup";
    // Back becomes 8 - 5 = 3 and forward 9 - 5 = 4, the values of `MouseEvent.button`.
    details["button"] = event->button - WEB_BUTTON_OFFSET;
    call_page_script(view, "sideButton", details.dump());
    return TRUE;
  };
  on_signal(view, "button-press-event", forward);
  on_signal(view, "button-release-event", forward);
}

void reload_after_crash(WebKitWebView* view) {
  on_signal(view, "web-process-terminated", [view](WebKitWebProcessTerminationReason) {
    log_line("The launcher's page ended unexpectedly and is loaded again.");
    // It captures nothing, so that it converts to the plain function pointer that GLib takes; the
    // view travels as the timer's data.
    const auto reload = [](gpointer crashed) -> gboolean {
      webkit_web_view_load_uri(WEBKIT_WEB_VIEW(crashed), APPLICATION_ROOT.data());
      // The timer runs once. A further crash starts another one, so the delay applies to each
      // reload.
      return G_SOURCE_REMOVE;
    };
    g_timeout_add(RELOAD_DELAY_MS, reload, view);
  });
}

void offer_to_automation(WebKitWebView* view, const std::string& name) {
  auto* context = webkit_web_view_get_context(view);
  on_signal(context, "automation-started", [view, name](WebKitAutomationSession* session) {
    auto* info = webkit_application_info_new();
    webkit_application_info_set_name(info, name.c_str());
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    // The session is handed the existing view, so automation drives the launcher's own page and
    // not a new, empty one.
    on_signal(session, "create-web-view", [view] { return view; });
  });
  // Allowed only once the handler above is connected, so that no session can start unnoticed.
  webkit_web_context_set_automation_allowed(context, TRUE);
}

}  // namespace

WebKitWebView* create_application_view(const WindowSetup& setup) {
  const auto context = create_context(setup.folders);
  const ObjectPtr<WebKitWebsitePolicies> policies(
      webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr));
  // These properties can be set only at construction, hence `g_object_new`. `offer_to_automation`
  // depends on the last of them, as WebKit accepts only a view made for automation.
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(), "website-policies",
                                            policies.get(), "is-controlled-by-automation",
                                            static_cast<gboolean>(setup.automation), nullptr));
  GdkRGBA background{};
  gdk_rgba_parse(&background, setup.background.c_str());
  webkit_web_view_set_background_color(view, &background);
  apply_settings(webkit_web_view_get_settings(view));
  install_page_script(view);
  stay_in_application(view);
  limit_context_menu(view);
  forward_side_buttons(view);
  reload_after_crash(view);
  if (setup.automation) offer_to_automation(view, setup.title);
  return view;
}

// Takes decisions on navigations and new windows, which share one class. The text belongs to the
// decision's request, so copy it if it has to outlast the decision.
const char* target_address(WebKitPolicyDecision* decision) {
  auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

void limit_context_menu(WebKitWebView* view) {
  on_signal(view, "context-menu", [](WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult* hit) -> gboolean {
    // Returning true suppresses the menu altogether; false further down shows what is left of it.
    if (!webkit_hit_test_result_context_is_editable(hit)) return TRUE;
    // Counts down because a removal shifts the entries behind it. The index is unsigned, so it is
    // compared before it is lowered; an empty menu skips the loop.
    for (auto index = webkit_context_menu_get_n_items(menu); index-- > 0;) {
      auto* item = webkit_context_menu_get_item_at_position(menu, index);
      const auto action = webkit_context_menu_item_get_stock_action(item);
      if (!is_one_of(action, EDITING_ACTIONS)) webkit_context_menu_remove(menu, item);
    }
    return FALSE;
  });
}

void use_player_languages(WebKitWebContext* context) {
  std::vector<const char*> languages;
  for (const auto* name = g_get_language_names(); *name; ++name) {
    const std::string_view language = *name;
    // GLib lists variants of each locale. For "de_DE.UTF-8" it gives that name, "de_DE", "de" and
    // "C" among others, of which "de_DE" and "de" are kept.
    const bool is_tag = language != "C" && language != "POSIX" && language.find_first_of(".@") == language.npos;
    if (is_tag) languages.push_back(*name);
  }
  // Reached when the locale is plain "C", for instance, which leaves no usable name.
  if (languages.empty()) languages.push_back("en-US");
  languages.push_back(nullptr);
  webkit_web_context_set_preferred_languages(context, languages.data());
}

}  // namespace orvel
