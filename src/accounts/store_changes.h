// Every write of accounts.json. The file is edited as a generic document, so that keys of other builds survive.
#pragma once

#include <mutex>

#include "accounts/account.h"
#include "bridge/app_handle.h"

namespace orvel {

// Serialises sign-ins, renewals, password changes, transfers and removals, network waits included. The functions
// below take a lock of their own, always second, and only around their file work.
inline std::mutex ACCOUNT_OPERATION_LOCK;

// Appends the account in place of any with its id and, for a guest, of any guest with its name.
// The account key must exist.
AccountList upsert_account_entry(const AppHandle& app, const AccountListItem& account, const StoredSecret& secret);

// With a type, only entries of that type go. An id that names none is no failure. The copies of the store that writes
// cut short left behind go too, since they hold its secrets.
AccountList remove_account_entry(const AppHandle& app, const std::string& id,
                                 std::optional<std::string_view> type = std::nullopt);

// Removes the temporary copies of the store that no running launcher is writing.
void remove_orphaned_store_copies(const AppHandle& app);

struct ProfileChange {
  std::string name;
  std::optional<std::string> skin_url;
};

// Stores `secret`, and only then puts it into `session`. Fails, and changes nothing, when the account was removed or
// changed since the session was loaded.
void save_refreshed_session(const AppHandle& app, AccountSession& session, StoredSecret secret,
                            const std::optional<ProfileChange>& profile = std::nullopt);

}  // namespace orvel
