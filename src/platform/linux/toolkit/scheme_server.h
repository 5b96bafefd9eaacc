// Answers the web view's requests for one of the launcher's own address schemes, off the UI thread.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>

#include "platform/web_resource.h"

namespace orvel {

// Gets the address's path, still percent-encoded. What it throws fails the request.
using ResourceSource = std::function<WebResource(const std::string& path)>;

// The scheme counts as a secure origin, whose answers the application's pages may read.
void serve_scheme(WebKitWebContext* context, const char* scheme, ResourceSource source);

}  // namespace orvel
