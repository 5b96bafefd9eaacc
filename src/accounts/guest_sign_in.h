// Adds guest accounts. Each answers the stored accounts, and leaves the choice among them to the pages.
#pragma once

#include "accounts/account.h"
#include "bridge/app_handle.h"

namespace orvel {

// Signs in with the recovery code, else with the key of a stored guest of that name, else with a new key.
AccountList accounts_add_offline(const AppHandle& app, std::string_view username,
                                 const std::optional<Secret>& recovery_code);

// Trades the password for the guest's key, and signs in with that.
AccountList add_with_password(const AppHandle& app, std::string_view username, const Secret& password);

inline constexpr size_t MAX_PASSWORD_BYTES = 1024;

}  // namespace orvel
