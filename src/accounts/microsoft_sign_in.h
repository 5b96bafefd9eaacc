// Adds a Microsoft account.
#pragma once

#include "accounts/account.h"
#include "bridge/app_handle.h"

namespace orvel {

// Waits, without a limit, for the player to sign in or to close the window. Answers the stored accounts.
AccountList sign_in_with_microsoft(const AppHandle& app);

}  // namespace orvel
