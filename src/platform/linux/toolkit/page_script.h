// The launcher's own code inside the page (page_script.js), and the way to call it.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <string_view>

#include "base/json.h"

namespace orvel {

inline constexpr std::string_view APPLICATION_ROOT = "app://localhost/";

inline bool is_application_address(const char* address) {
  return address && std::string_view(address).starts_with(APPLICATION_ROOT);
}

// Runs the script in the top frame of every application page, before the page's own scripts.
void install_page_script(WebKitWebView* view);

// Calls one of the script's `actions`. Calls arrive in order; a page that is still loading misses them.
void call_page_script(WebKitWebView* view, const char* action, const std::string& argument);

// A place in the view as the page measures it: {"clientX", "clientY"}.
Json page_point(WebKitWebView* view, double x, double y);

// Receives the texts that the script posts under `name`, from application pages only.
void on_page_message(WebKitWebView* view, const std::string& name, std::function<void(std::string)> handler);

}  // namespace orvel
