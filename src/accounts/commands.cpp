#include "accounts/commands.h"

#include "accounts/account_management.h"
#include "accounts/api_request.h"
#include "accounts/guest_keys.h"
#include "accounts/guest_sign_in.h"
#include "accounts/microsoft_sign_in.h"
#include "accounts/renewal.h"
#include "accounts/session.h"
#include "accounts/skin_upload.h"
#include "accounts/store.h"

namespace orvel {
namespace {

using OptionalId = std::optional<std::string>;

struct AccountSessionResult {
  std::optional<AccountListItem> account;

  void fields(auto& field) { field("account", account); }
};

AccountSessionResult accounts_session(const AppHandle& app, const OptionalId& account_id) {
  const auto session = load_account_session(app, account_id);
  if (!session) return {};
  return {session->account};
}

}  // namespace

void register_account_commands(Dispatcher& commands, AppHandle& app) {
  commands.in_place("accounts_list", [&] { return accounts_list(app); });
  commands.in_place("recovery_code", {"id"}, [&](std::string id) { return recovery_code(app, id); });
  commands.task("api_request", {"method", "path", "body"},
                [&](std::string method, std::string path, std::optional<Json> body) {
                  return orvel_api_request_text(app, method, path, body.value_or(nullptr));
                });
  commands.task("accounts_session", {"accountId"}, [&](OptionalId id) { return accounts_session(app, id); });
  commands.task("accounts_profile", {"accountId"}, [&](OptionalId id) { return accounts_profile(app, id); });
  commands.task("accounts_add_microsoft", [&] { return sign_in_with_microsoft(app); });
  commands.task(
      "accounts_add_offline", {"username", "recoveryCode"},
      [&](std::string username, std::optional<Secret> code) { return accounts_add_offline(app, username, code); });
  commands.task("add_with_password", {"username", "password"},
                [&](std::string username, Secret password) { return add_with_password(app, username, password); });
  commands.task("set_password", {"id", "password"},
                [&](std::string id, std::optional<Secret> password) { return set_password(app, id, password); });
  commands.task("transfer_guest", {"id"}, [&](std::string id) { return transfer_guest(app, id); });
  commands.task("renew_session", [&] { return renew_active_session(app); });
  commands.task("remove_local_account", {"id"}, [&](std::string id) { return remove_local_account(app, id); });
  commands.task("upload_skin", {"variant", "accountId"},
                [&](std::string variant, OptionalId id) { return upload_skin(app, variant, id); });
}

}  // namespace orvel
