// Requests to the maker's API on behalf of an account. A refused token is renewed once and the request repeated.
#pragma once

#include "base/json_record.h"
#include "base/json_text.h"
#include "bridge/app_handle.h"

namespace orvel {

// A status and a body: the body parsed for native callers, or kept as the text it arrived in for a page.
template <typename Body>
struct ApiAnswer {
  uint16_t status = 0;
  // Null for an empty body.
  Body body;

  bool ok() const { return status >= 200 && status < 300; }

  void fields(auto& field) {
    field("status", status);
    field("body", body);
  }
};

using ApiRequestResult = ApiAnswer<Json>;

// As the selected account, or without a token when there is none. Any status is an answer. A null body is no body.
ApiRequestResult orvel_api_request(const AppHandle& app, std::string_view method, std::string_view path,
                                   const Json& body = nullptr);

// The same answer for a page, which reads the body itself: checked, and passed on as the text it arrived in.
using ApiAnswerText = ApiAnswer<JsonText>;

ApiAnswerText orvel_api_request_text(const AppHandle& app, std::string_view method, std::string_view path,
                                     const Json& body = nullptr);

struct AccountProfile {
  std::string id;
  std::string uuid;
  std::string username;
  uint64_t coins = 0;
  std::string role;
  bool discord_linked = false;

  void fields(auto& field) {
    field("id", id);
    field("uuid", uuid);
    field("username", username);
    field("coins", coins);
    field("role", role);
    field("discordLinked", discord_linked);
  }
};

// Nothing when there is no account.
std::optional<AccountProfile> accounts_profile(const AppHandle& app, const std::optional<std::string>& account_id);

}  // namespace orvel
