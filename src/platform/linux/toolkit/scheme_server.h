// Answers the web view's requests for one of the launcher's own address schemes, off the UI thread.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>

#include "platform/web_resource.h"

namespace orvel {

// Gets the address's path, still percent-encoded. What it throws fails the request.
using ResourceSource = std::function<WebResource(const std::string& path)>;

// The scheme counts as a secure origin, whose answers the application's pages may read. Requests are answered on
// `lanes` threads, in turn, so that a source which waits for the network holds up only those behind it on its lane.
void serve_scheme(WebKitWebContext* context, const char* scheme, ResourceSource source, size_t lanes = 1);

}  // namespace orvel
