#include "accounts/microsoft_sign_in.h"

#include <atomic>

#include "accounts/api_address.h"
#include "accounts/minecraft_sign_in.h"
#include "accounts/renewal.h"
#include "accounts/secrets.h"
#include "base/digest.h"
#include "base/encoding.h"
#include "base/scope_exit.h"
#include "base/task_pool.h"

namespace orvel {
namespace {

constexpr size_t STATE_BYTES = 32;

// True while the sign-in window is shown, so that a second request is refused instead of waiting for the first.
std::atomic<bool> window_shown = false;

Secret ask_for_authorization_code(const AppHandle& app) {
  window_shown = true;
  const ScopeExit hidden([] { window_shown = false; });
  const auto state = with_context("Could not prepare secure Microsoft sign-in",
                                  [] { return base64url_encode(Secret(random_bytes(STATE_BYTES)).reveal()); });
  const auto address = with_context("Could not open Microsoft sign-in", [&] {
    const WaitingForPlayer waiting;
    return app.desktop.sign_in.run(microsoft_sign_in_page(state), app.quitting());
  });
  if (address) return parse_microsoft_redirect(*address, state);
  if (app.quitting().stop_requested()) throw Error("Microsoft sign-in window closed without completing.");
  throw Error("You closed Microsoft sign-in.");
}

}  // namespace

AccountList sign_in_with_microsoft(const AppHandle& app) {
  if (window_shown) throw Error("A Microsoft sign-in window is already open.");
  const std::lock_guard lock(ACCOUNT_OPERATION_LOCK);
  // What can fail on this machine fails before the player has typed a password.
  ensure_account_key(app);
  const auto base = api_base(app);
  orvel_auth_url(base, "minecraft");

  const auto player = sign_in_to_minecraft(app, redeem_authorization_code(app, ask_for_authorization_code(app)));
  const StoredSecret secret{.access_token = player.access_token,
                            .refresh_token = player.refresh_token,
                            .orvel_token = sign_in_to_orvel(app, base, player.access_token),
                            .expires_at = player.expires_at};
  return upsert_account_entry(
      app,
      {.id = player.uuid, .name = player.name, .type = std::string(MICROSOFT_ACCOUNT), .skin_url = player.skin_url},
      secret);
}

}  // namespace orvel
