#include "accounts/session.h"

#include "accounts/minecraft_sign_in.h"
#include "accounts/store.h"
#include "accounts/store_changes.h"

namespace orvel {
namespace {

// Long enough for a game that starts now to keep joining servers.
constexpr uint64_t MICROSOFT_REFRESH_MARGIN_MS = Duration(12h).count();
constexpr uint64_t MICROSOFT_EXPIRY_GRACE_MS = Duration(5min).count();

void keep_token_fresh(const AppHandle& app, AccountSession& session) {
  const auto now = now_unix_ms(app.clock);
  if (session.secret.expires_at >= now + MICROSOFT_REFRESH_MARGIN_MS) return;

  MinecraftSignIn fresh;
  try {
    fresh = refresh_microsoft_session(app, session.secret.refresh_token);
  } catch (const Error&) {
    const bool is_still_usable = session.secret.expires_at > now + MICROSOFT_EXPIRY_GRACE_MS;
    if (is_still_usable) return;
    throw;
  }

  auto secret = session.secret;
  secret.access_token = std::move(fresh.access_token);
  secret.refresh_token = std::move(fresh.refresh_token);
  secret.expires_at = fresh.expires_at;
  save_refreshed_session(app, session, std::move(secret), ProfileChange{fresh.name, fresh.skin_url});
}

Secret game_token(const AccountSession& session) {
  if (session.account.is_offline()) return Secret(GUEST_ACCESS_TOKEN);
  if (!session.account.is_microsoft()) throw Error("The selected account has an unsupported account type.");
  if (session.secret.access_token.empty()) throw Error("The selected Microsoft account has no Minecraft access token.");
  return session.secret.access_token;
}

}  // namespace

std::optional<AccountSession> load_account_session(const AppHandle& app, const std::optional<std::string>& account_id) {
  const auto path = accounts_path(app);
  const auto text = read_accounts_if_present(path);
  if (!text) return std::nullopt;
  auto session = with_context(fmt::format("Could not load account session from {}", path),
                              [&] { return read_session_account(app, *text, account_id); });
  if (session && session->account.is_microsoft()) keep_token_fresh(app, *session);
  return session;
}

std::optional<AccountSession> load_selected_session(const AppHandle& app) {
  return load_account_session(app, configured_account_id(app));
}

LaunchCredentials launch_credentials(const AppHandle& app, const std::optional<std::string>& account_id) {
  const auto session = load_account_session(app, account_id);
  if (!session) throw Error("Sign in to an account before launching Minecraft.");
  if (!is_uuid(session->account_id())) throw Error("The selected account has an invalid Minecraft UUID.");
  return {.name = session->account.name,
          .uuid = bare_uuid(session->account_id()),
          .account_type = session->account.type,
          .access_token = game_token(*session),
          .session_token = session->session_token(),
          .api_base_url = session->api_base_url};
}

}  // namespace orvel
