// Uploading a screenshot to the maker's service, as the selected account.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

// Answers the service's description as it came. It has at least an "id" and the addresses "page" and "image".
Json screenshots_share(const AppHandle& app, std::string_view id);

}  // namespace orvel
