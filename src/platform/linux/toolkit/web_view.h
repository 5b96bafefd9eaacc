// The web view of the main window: its profile, and how it differs from a browser.
#pragma once

#include <webkit2/webkit2.h>

#include "platform/toolkit.h"

namespace orvel {

// A floating widget that can show nothing but the application's own pages.
WebKitWebView* create_application_view(const WindowSetup& setup);

// The address that a navigation, or a request for a new window, leads to.
const char* target_address(WebKitPolicyDecision* decision);

// Leaves only the context menu of text fields, with its editing entries.
void limit_context_menu(WebKitWebView* view);

// Tells pages the player's languages, and never "C", which makes `Intl` throw.
void use_player_languages(WebKitWebContext* context);

}  // namespace orvel
