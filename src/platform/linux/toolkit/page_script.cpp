#include "platform/linux/toolkit/page_script.h"

#include "platform/linux/gobject.h"

namespace orvel {
namespace {

constexpr const char* SOURCE =
#include "platform/linux/toolkit/page_script.js.inc"
    ;

}  // namespace

void install_page_script(WebKitWebView* view) {
  const auto pattern = fmt::format("{}*", APPLICATION_ROOT);
  const char* const allowed[] = {pattern.c_str(), nullptr};
  auto* script = webkit_user_script_new(SOURCE, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowed, nullptr);
  webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(view), script);
  webkit_user_script_unref(script);
}

void call_page_script(WebKitWebView* view, const char* action, const std::string& argument) {
  GVariantDict dictionary;
  g_variant_dict_init(&dictionary, nullptr);
  g_variant_dict_insert(&dictionary, "action", "s", action);
  g_variant_dict_insert(&dictionary, "argument", "s", argument.c_str());
  // WebKit only reads the arguments and leaves a floating value floating, so they are ours to free. Left floating,
  // every message would stay in memory for good, both as the value and as the serialised form that WebKit reads.
  const VariantPtr arguments(g_variant_ref_sink(g_variant_dict_end(&dictionary)));
  webkit_web_view_call_async_javascript_function(view, "window.orvelWindow?.[action](argument)", -1, arguments.get(),
                                                 nullptr, nullptr, nullptr, nullptr, nullptr);
}

Json page_point(WebKitWebView* view, double x, double y) {
  const auto zoom = webkit_web_view_get_zoom_level(view);
  return {{"clientX", x / zoom}, {"clientY", y / zoom}};
}

void on_page_message(WebKitWebView* view, const std::string& name, std::function<void(std::string)> handler) {
  auto* manager = webkit_web_view_get_user_content_manager(view);
  on_signal(manager, ("script-message-received::" + name).c_str(), [view, handler](WebKitJavascriptResult* message) {
    auto* value = webkit_javascript_result_get_js_value(message);
    if (!is_application_address(webkit_web_view_get_uri(view)) || !jsc_value_is_string(value)) return;
    handler(take_text(jsc_value_to_string(value)));
  });
  webkit_user_content_manager_register_script_message_handler(manager, name.c_str());
}

}  // namespace orvel
