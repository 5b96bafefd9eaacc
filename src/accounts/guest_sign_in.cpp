#include "accounts/guest_sign_in.h"

#include "accounts/api_address.h"
#include "accounts/api_client.h"
#include "accounts/guest_keys.h"
#include "accounts/pending_guest_keys.h"
#include "accounts/secrets.h"
#include "accounts/store.h"
#include "accounts/store_changes.h"
#include "base/text.h"
#include "base/unicode.h"

namespace orvel {
namespace {

// The largest integer that the previous build, in JavaScript, can read exactly.
constexpr uint64_t NEVER_EXPIRES = 9'007'199'254'740'991;

struct OrvelGuestLoginResponse {
  Secret token;
  OrvelUser user;

  void fields(auto& field) {
    field("token", token);
    field("user", user);
  }
};

struct PasswordLogin {
  std::optional<std::string> username;
  Secret key;

  void fields(auto& field) {
    field("username", username);
    field("key", key);
  }
};

Secret choose_key(const AppHandle& app, std::string_view name, const std::optional<Secret>& recovery_code) {
  const auto store = read_accounts_text(app);
  if (recovery_code) return normalize_recovery_code(recovery_code->reveal());
  if (auto stored = find_offline_account_by_name(app, store, name)) return *std::move(stored);
  if (auto pending = pending_guest_key(app, name)) return *std::move(pending);
  return generate_offline_key();
}

OrvelGuestLoginResponse sign_in_guest(const AppHandle& app, std::string_view name, const Secret& key) {
  const auto answer =
      post_auth_request(app, auth_request(app, api_base(app), "guest", {{"username", name}, {"key", key.reveal()}}));
  if (!answer.ok()) throw api_status_error(answer.status(), "sign in to this guest account");
  auto login =
      or_fail("Orvel returned invalid guest account data.", [&] { return answer.read<OrvelGuestLoginResponse>(); });
  if (login.token.empty() || !is_uuid(login.user.uuid) || !equals_ignore_case(login.user.username, name)) {
    throw Error("Orvel returned an invalid game account.");
  }
  return login;
}

AccountList add_guest_account(const AppHandle& app, std::string_view name, const std::optional<Secret>& recovery_code) {
  if (!is_valid_player_name(name)) throw Error("Names must be 3–16 letters, numbers or underscores.");
  const auto key = choose_key(app, name, recovery_code);
  // First, because a name that is claimed with a key that cannot be stored is lost to the player.
  ensure_account_key(app);
  keep_pending_guest_key(app, name, key);
  const auto login = sign_in_guest(app, name, key);
  auto accounts = upsert_account_entry(
      app, {.id = login.user.uuid, .name = login.user.username, .type = std::string(OFFLINE_ACCOUNT)},
      {.access_token = Secret(GUEST_ACCESS_TOKEN),
       .orvel_token = login.token,
       .expires_at = NEVER_EXPIRES,
       .guest_key = key});
  attempt([&] { forget_pending_guest_key(app, name); });
  return accounts;
}

PasswordLogin sign_in_with_password(const AppHandle& app, std::string_view name, const Secret& password) {
  const auto answer = post_auth_request(
      app, auth_request(app, api_base(app), "guest/login", {{"username", name}, {"password", password.reveal()}}));
  if (!answer.ok()) throw api_status_error(answer.status(), "sign in with this password");
  auto login =
      or_fail("Orvel returned an invalid password sign-in response.", [&] { return answer.read<PasswordLogin>(); });
  if (!is_guest_key(login.key)) throw Error("Orvel did not return a valid recovery key.");
  if (login.username && !equals_ignore_case(*login.username, name)) throw Error("Orvel returned a different account.");
  return login;
}

}  // namespace

AccountList accounts_add_offline(const AppHandle& app, std::string_view username,
                                 const std::optional<Secret>& recovery_code) {
  const std::lock_guard lock(ACCOUNT_OPERATION_LOCK);
  return add_guest_account(app, trim(username), recovery_code);
}

AccountList add_with_password(const AppHandle& app, std::string_view username, const Secret& password) {
  const std::lock_guard lock(ACCOUNT_OPERATION_LOCK);
  const std::string name(trim(username));
  if (!is_valid_player_name(name) || password.empty() || password.size() > MAX_PASSWORD_BYTES) {
    throw Error("Enter a valid username and its Orvel password.");
  }
  const auto login = sign_in_with_password(app, name, password);
  return add_guest_account(app, login.username.value_or(name), login.key);
}

}  // namespace orvel
