// The HTTP client for the maker's API, and the requests to its sign-in endpoints.
#pragma once

#include "accounts/credentialed_request.h"

namespace orvel {

// Follows no redirect, so a token goes nowhere but to the address that was checked. The time-out is measured on
// `clock` too, so that a silent server is given up on in the launcher's own time.
HttpClient orvel_api_client(const Clock& clock, Duration timeout = 20s);

// Made on first use and kept in device.json. A damaged file is an error and stays as it is.
std::string installation_id(const Path& folder);

// Names the launcher, its version and, when it can be read, the installation.
void add_client_headers(HttpRequest& request, const Path& folder);

// A POST of `body` to "/api/v1/auth/<tail>", with the client headers.
HttpRequest auth_request(const AppHandle& app, std::string_view base, std::string_view tail, Json body);

// Sends it for the guest commands, which word any status themselves.
ServiceAnswer post_auth_request(const AppHandle& app, HttpRequest request);

// The sentence for a refused account operation; `action` reads like "change this password".
Error api_status_error(int status, std::string_view action);

struct OrvelUser {
  std::string uuid;
  std::string username;

  void fields(auto& field) {
    field("uuid", uuid);
    field("username", username);
  }
};

}  // namespace orvel
