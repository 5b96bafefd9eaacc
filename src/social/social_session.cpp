/*
 * Loads the session of the selected account, with one error when none is selected and another when
 * its session is not there.
 */
#include "social/social_session.h"

#include "accounts/session.h"
#include "accounts/store.h"

namespace orvel {

AccountSession load_social_session(const AppHandle& app) {
  const auto id = selected_account_id(app);
  if (!id) throw Error("Sign in before using Orvel social features.");
  auto session = load_account_session(app, id);
  if (!session) throw Error("The active account is unavailable.");
  return std::move(*session);
}

}  // namespace orvel
