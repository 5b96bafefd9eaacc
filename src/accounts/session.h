// Loads the account that a feature acts for.
#pragma once

#include "accounts/account.h"
#include "bridge/app_handle.h"

namespace orvel {

// Without an id: the account marked active, else the first, else nothing. A Microsoft account whose game token runs
// out soon is refreshed and saved first, so this may wait on the network.
std::optional<AccountSession> load_account_session(const AppHandle& app, const std::optional<std::string>& account_id);
// The same for the account of `selected_account_id`.
std::optional<AccountSession> load_selected_session(const AppHandle& app);

// What the game needs to run as a player.
struct LaunchCredentials {
  std::string name;
  // 32 lower-case hex digits.
  std::string uuid;
  std::string account_type;
  // "0" for a guest.
  Secret access_token;
  Secret session_token;
  std::string api_base_url;
};

// Fails when there is no account, or none that can be launched.
LaunchCredentials launch_credentials(const AppHandle& app, const std::optional<std::string>& account_id);

}  // namespace orvel
