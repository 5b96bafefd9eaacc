// Microsoft's side of a sign-in: the page in the sign-in window, and the token endpoint.
#pragma once

#include "accounts/credentialed_request.h"

namespace orvel {

struct OAuthTokenResponse {
  Secret access_token;
  std::optional<Secret> refresh_token;

  void fields(auto& field) {
    field("access_token", access_token);
    field("refresh_token", refresh_token);
  }
};

// For every request to Microsoft, Xbox Live and the Minecraft services. It follows no redirect.
HttpClient microsoft_api_client(const Clock& clock);

// The window's page and its rules: it visits HTTPS addresses only, and ends at the redirect page without loading it.
SignInPage microsoft_sign_in_page(std::string_view state);
// The authorization code in the address that the window ended at.
Secret parse_microsoft_redirect(std::string_view address, std::string_view expected_state);

OAuthTokenResponse redeem_authorization_code(const AppHandle& app, const Secret& code);
OAuthTokenResponse redeem_refresh_token(const AppHandle& app, const Secret& refresh_token);

}  // namespace orvel
