// One request and its answer over libcurl. Internal to io/http.cpp.
#pragma once

#include "io/http.h"

namespace orvel {

// Follows no redirect. Both of the receiver's functions must be set.
HttpResponse exchange(const HttpOptions& options, const HttpRequest& request, const HttpReceiver& receiver);

// The address that a Location header means.
Url resolve_location(const std::string& base, const std::string& location);

}  // namespace orvel
