/*
 * Trades a Microsoft token for the identity text that the Minecraft services accept, in two
 * exchanges. authenticate_user gets a user token and a user hash, authorize_for_minecraft trades
 * that token for a second one, and xbl_identity_token joins the hash of the first answer with the
 * token of the second. Both exchanges post through post_to_auth_service, which leaves the status
 * to its callers, so that a refusal can still be read for its error code.
 */
#include "accounts/xbox_live.h"

#include "accounts/microsoft_oauth.h"
#include "config/services.h"

namespace orvel {
namespace {

// Which form of the token Xbox Live takes as a ticket depends on how the launcher is registered.
constexpr std::array TICKET_PREFIXES = {"", "d=", "t="};

struct XboxAuthProperties {
  Secret ticket;

  void fields(auto& field) {
    field("AuthMethod", "RPS");
    field("SiteName", config::XBOX_SITE_NAME);
    field("RpsTicket", ticket);
  }
};

struct XstsProperties {
  std::vector<Secret> user_tokens;

  void fields(auto& field) {
    field("SandboxId", "RETAIL");
    field("UserTokens", user_tokens);
  }
};

template <typename Properties>
struct XboxRequest {
  Properties properties;
  std::string_view relying_party;

  void fields(auto& field) {
    field("Properties", properties);
    field("RelyingParty", relying_party);
    field("TokenType", "JWT");
  }
};

struct XboxUserClaim {
  Secret user_hash;

  void fields(auto& field) { field("uhs", user_hash); }
};

struct DisplayClaims {
  std::vector<XboxUserClaim> users;

  void fields(auto& field) { field("xui", users); }
};

struct XboxAuthResponse {
  Secret token;
  DisplayClaims claims;

  void fields(auto& field) {
    field("Token", token);
    field("DisplayClaims", claims);
  }
};

XboxAuthResponse authenticate_user(const AppHandle& app, const Secret& microsoft_token) {
  // A refusal of any status moves on to the next form, and the first accepted one ends the loop.
  // An accepted answer that can't be parsed throws at once instead of trying another form.
  for (const auto* prefix : TICKET_PREFIXES) {
    const XboxRequest<XboxAuthProperties> request{{Secret(prefix + microsoft_token.reveal())},
                                                  config::XBOX_RELYING_PARTY};
    const auto answer = post_to_auth_service(app, config::XBOX_AUTHENTICATE_URL, json_text(request));
    if (!answer.ok()) continue;
    return with_context("Could not parse the Xbox Live response", [&] { return answer.read<XboxAuthResponse>(); });
  }
  throw Error("Xbox Live rejected the sign-in.");
}

std::string_view xsts_error_message(const Json& code) {
  // The code may come as text or as a number, and both end up as digits. One that is neither
  // becomes "0", which matches no case below and so gets the general message.
  const auto digits = as_text(code).value_or(std::to_string(as_signed(code).value_or(0)));
  if (digits == "2148916233")
    return "This Microsoft account has no Xbox profile. Sign in to xbox.com once to create one.";
  if (digits == "2148916235") return "Xbox Live isn't available in your country.";
  if (digits == "2148916238") return "This is a child account: an adult needs to add it to a Microsoft family.";
  return "Couldn't authorize with Xbox Live.";
}

Secret authorize_for_minecraft(const AppHandle& app, const Secret& user_token) {
  const XboxRequest<XstsProperties> request{{.user_tokens = {user_token}}, config::MINECRAFT_RELYING_PARTY};
  const auto answer = post_to_auth_service(app, config::XSTS_AUTHORIZE_URL, json_text(request));
  if (!answer.ok()) throw Error(xsts_error_message(member(answer.read<Json>(), "XErr")));
  return with_context("Could not parse the Xbox authorization response",
                      [&] { return answer.read<XboxAuthResponse>().token; });
}

}  // namespace

Secret xbl_identity_token(const AppHandle& app, const Secret& microsoft_token) {
  const auto user = authenticate_user(app, microsoft_token);
  if (user.claims.users.empty()) throw Error("Xbox Live returned no user identifier.");
  const auto xsts_token = authorize_for_minecraft(app, user.token);
  // With the hash 12 and the token ab this gives "XBL3.0 x=12;ab". Only the first user claim
  // counts, and the check above makes sure that there is one.
  return Secret(fmt::format("XBL3.0 x={};{}", user.claims.users.front().user_hash.reveal(), xsts_token.reveal()));
}

ServiceAnswer post_to_auth_service(const AppHandle& app, std::string_view url, std::string json) {
  HttpRequest request{.method = "POST", .url = std::string(url)};
  request.content("application/json", std::move(json));
  auto answer = with_context("Could not reach an authentication service", [&] {
    return send_credentialed(app, microsoft_api_client(app.clock), std::move(request));
  });
  // Parsed only to prove that the body is JSON; callers read the answer again into their own
  // types. The parsed copy holds the same tokens as the body, so it is wiped here.
  auto document = with_context("Could not parse an authentication response", [&] { return parse_json(answer.body()); });
  wipe(document);
  return answer;
}

}  // namespace orvel
