#include "accounts/account_management.h"

#include "accounts/guest_keys.h"
#include "accounts/guest_sign_in.h"
#include "accounts/renewal.h"
#include "accounts/secrets.h"
#include "accounts/session.h"
#include "accounts/store.h"
#include "base/unicode.h"

namespace orvel {
namespace {

constexpr size_t MIN_PASSWORD_CHARS = 8;
constexpr auto NEEDS_MICROSOFT = "Switch to your Microsoft account first.";

struct PasswordChange {
  bool password = false;
  std::optional<Secret> token;
  std::optional<Secret> key;

  void fields(auto& field) {
    field("password", password);
    field("token", token);
    field("key", key);
  }
};

struct Transfer {
  Moved moved;

  void fields(auto& field) { field("moved", moved); }
};

Secret usable_key(const AccountSession& guest, std::string_view failure) {
  const auto& key = guest.secret.guest_key;
  if (!key || !is_guest_key(*key)) throw Error(failure);
  return *key;
}

// Renews the session once when its token is refused.
ServiceAnswer post_as(const AppHandle& app, AccountSession& session, std::string_view tail, Json body) {
  const ScopeExit wiping([&] { wipe(body); });
  const auto post = [&] {
    auto request = auth_request(app, session.api_base_url, tail, body);
    request.bearer(session.session_token().reveal());
    return post_auth_request(app, std::move(request));
  };
  auto answer = post();
  if (answer.status() != HTTP_UNAUTHORIZED) return answer;
  renew_orvel_session(app, orvel_api_client(app.clock), session);
  return post();
}

void store_new_credentials(const AppHandle& app, AccountSession& session, const PasswordChange& change) {
  if (!change.key && !change.token) return;
  if (!change.key || !change.token) throw Error("Orvel returned an incomplete updated credential. Sign in again.");
  if (!is_guest_key(*change.key) || change.token->empty()) {
    throw Error("Orvel returned an invalid updated credential. Sign in again.");
  }
  auto secret = session.secret;
  secret.guest_key = change.key;
  secret.orvel_token = *change.token;
  save_refreshed_session(app, session, std::move(secret));
}

}  // namespace

bool set_password(const AppHandle& app, const std::string& id, const std::optional<Secret>& password) {
  const std::lock_guard lock(ACCOUNT_OPERATION_LOCK);
  if (password && (char_count(password->reveal()) < MIN_PASSWORD_CHARS || password->size() > MAX_PASSWORD_BYTES)) {
    throw Error("Enter a password with at least 8 characters and at most 1024 bytes.");
  }
  auto session = find_offline_account(app, id);
  const auto key = usable_key(session, "Sign in to the guest account again before changing its password.");
  // The service may replace the guest's key, so make sure beforehand that a new one can be encrypted.
  ensure_account_key(app);

  const auto answer = post_as(app, session, "guest/password",
                              {{"key", key.reveal()}, {"password", password ? Json(password->reveal()) : Json()}});
  if (!answer.ok()) throw api_status_error(answer.status(), "change this password");
  const auto change =
      or_fail("Orvel returned an invalid password response.", [&] { return answer.read<PasswordChange>(); });
  store_new_credentials(app, session, change);
  return change.password;
}

Moved transfer_guest(const AppHandle& app, const std::string& id) {
  const std::lock_guard lock(ACCOUNT_OPERATION_LOCK);
  const auto heir_id = selected_account_id(app);
  if (!heir_id) throw Error(NEEDS_MICROSOFT);
  const auto guest = find_offline_account(app, id);
  const auto key = usable_key(guest, "Sign in to the guest account again before transferring it.");
  auto heir = load_account_session(app, heir_id);
  if (!heir || !heir->account.is_microsoft()) throw Error(NEEDS_MICROSOFT);

  const auto answer = post_as(app, *heir, "guest/transfer", {{"username", guest.account.name}, {"key", key.reveal()}});
  if (!answer.ok()) throw api_status_error(answer.status(), "transfer this guest account");
  const auto transfer = or_fail(
      "Orvel accepted the transfer but returned an invalid summary. Check your Microsoft account before retrying.",
      [&] { return answer.read<Transfer>(); });
  or_fail("Orvel completed the transfer, but the guest account could not be removed from this PC.",
          [&] { remove_account_entry(app, id, OFFLINE_ACCOUNT); });
  return transfer.moved;
}

AccountList remove_local_account(const AppHandle& app, const std::string& id) {
  const std::lock_guard lock(ACCOUNT_OPERATION_LOCK);
  return remove_account_entry(app, id);
}

}  // namespace orvel
