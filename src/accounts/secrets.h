// Secret texts, and the account key in "Local State" that they are encrypted with. Both formats are those of the
// previous desktop build.
#pragma once

#include "base/secret.h"
#include "bridge/app_handle.h"

namespace orvel {

Secret load_account_key(const AppHandle& app);
// Makes the key, and the shared data folder, when there is none. A key that cannot be read is never replaced.
void ensure_account_key(const AppHandle& app);

// True for the unencrypted form, which is read but never written.
bool is_legacy_secret(std::string_view secret_text);

Secret decrypt_account_secret(const AppHandle& app, std::string_view secret_text);
// The account key must exist.
std::string encrypt_account_secret(const AppHandle& app, const Secret& plaintext);

}  // namespace orvel
