// Where the maker's API is, and the rules that every address passes before a token goes to it.
#pragma once

#include "bridge/app_handle.h"
#include "io/url.h"

namespace orvel {

// The launcher's `apiBase` setting, else the previous build's, else the built-in address. Sign-ins and sessions all
// take their base from here, so that what one server handed out is not sent to another.
std::string api_base(const AppHandle& app);

void require_api_v1_path(std::string_view path);
// False for the sign-in paths that only the account commands may use, however they are spelt. Takes a parsed path.
bool is_proxy_path_allowed(std::string_view path);

// `path` lies under "/api/v1/" and may have a query.
Url orvel_api_url(std::string_view base, std::string_view path);
// `tail` follows "/api/v1/auth/".
Url orvel_auth_url(std::string_view base, std::string_view tail);

}  // namespace orvel
