// Reads accounts.json. Readers take no lock: the file is only ever replaced whole (store_changes.h).
#pragma once

#include "accounts/account.h"
#include "bridge/app_handle.h"

namespace orvel {

Path accounts_path(const AppHandle& app);
// A missing file reads as an empty store.
std::string read_accounts_text(const AppHandle& app);
// The same text for the listing and the session loader, whose failure names the file. Nothing when it is missing.
std::optional<std::string> read_accounts_if_present(const Path& path);

AccountList parse_account_list(std::string_view text);
AccountList accounts_list(const AppHandle& app);

// The account that the pages chose, if it is still stored.
std::optional<std::string> configured_account_id(const AppHandle& app);
// That account, else the one marked active, else the first.
std::optional<std::string> selected_account_id(const AppHandle& app);

inline constexpr std::string_view ACCOUNT_GONE = "The selected account is no longer available.";

// The account as stored, without a refresh. Fails with `gone` when `id` names none; without an id it is the account
// marked active, else the first, else nothing.
std::optional<AccountSession> read_session_account(const AppHandle& app, std::string_view text,
                                                   const std::optional<std::string>& id,
                                                   std::string_view gone = ACCOUNT_GONE);
AccountSession read_stored_session(const AppHandle& app, const std::string& id, std::string_view gone = ACCOUNT_GONE);
// Fails for any but a guest account.
AccountSession find_offline_account(const AppHandle& app, const std::string& id);
// The key of the first guest of that name, in any letter case.
std::optional<Secret> find_offline_account_by_name(const AppHandle& app, std::string_view text, std::string_view name);

}  // namespace orvel
