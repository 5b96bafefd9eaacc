// The account that the social features act for.
#pragma once

#include "accounts/account.h"
#include "bridge/app_handle.h"

namespace orvel {

// The selected account's session, freshly loaded. Fails when there is none.
AccountSession load_social_session(const AppHandle& app);

}  // namespace orvel
