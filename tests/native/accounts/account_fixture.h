// Hand-written stores, in the unencrypted form that needs no key.
#pragma once

#include "accounts/store.h"
#include "base/encoding.h"
#include "settings/folders.h"
#include "support/test_app.h"

namespace orvel {

class AccountTest : public AppTest {
 protected:
  static Json entry(std::string_view id, std::string_view name, std::string_view type,
                    const Json& secret = Json::object()) {
    // The secret is the base64 of its JSON text behind "raw:", so the default empty object is
    // stored as "raw:e30=".
    return {{"id", id}, {"name", name}, {"type", type}, {"secret", "raw:" + base64_encode(json_text(secret))}};
  }

  void store(const std::vector<Json>& entries, const Json& active_id = nullptr) {
    // Without an active id the file holds an explicit null. The ids are not checked here, so a
    // test may name an account that is not listed.
    put_file(accounts_path(app), json_text(Json{{"accounts", entries}, {"activeId", active_id}}));
  }

  Json stored() const { return parse_json(read_file(accounts_path(app))); }
  Path key_file() const { return shared_data_dir(app) / "Local State"; }
};

}  // namespace orvel
