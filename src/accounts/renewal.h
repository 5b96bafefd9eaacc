// Gets a new session token from the maker's service, with what the store keeps of an account.
#pragma once

#include "accounts/account.h"
#include "accounts/api_client.h"
#include "accounts/store_changes.h"

namespace orvel {

// Signs the account in again through `client` and stores the new token; `session` then holds it. Takes no lock.
void renew_orvel_session(const AppHandle& app, const HttpClient& client, AccountSession& session);

// For a session whose token was refused. Reads the account afresh, and renews it unless another task already has.
// The caller holds ACCOUNT_OPERATION_LOCK, so requests that are refused together share one renewal.
void renew_refused_session(const AppHandle& app, const HttpClient& client, AccountSession& session);

// Renews the selected account, under ACCOUNT_OPERATION_LOCK. Answers false when there is none.
bool renew_active_session(const AppHandle& app);

// Trades a Minecraft access token for a first session token.
Secret sign_in_to_orvel(const AppHandle& app, std::string_view base, const Secret& minecraft_token);

}  // namespace orvel
