#include "accounts/minecraft_sign_in.h"

#include "accounts/xbox_live.h"
#include "config/services.h"

namespace orvel {
namespace {

constexpr uint64_t MINECRAFT_TOKEN_DEFAULT_SECONDS = 86'400;
constexpr uint64_t MS_PER_SECOND = 1000;
constexpr int HTTP_NOT_FOUND = 404;

struct MinecraftLoginRequest {
  Secret identity_token;

  void fields(auto& field) { field("identityToken", identity_token); }
};

struct MinecraftAccessResponse {
  Secret access_token;
  std::optional<uint64_t> expires_in;

  void fields(auto& field) {
    field("access_token", access_token);
    field("expires_in", expires_in);
  }
};

struct MinecraftSkin {
  std::string url;
  std::string state;

  void fields(auto& field) {
    field("url", url);
    field("state", state);
  }
};

struct MinecraftProfile {
  std::string id;
  std::string name;
  std::optional<std::vector<MinecraftSkin>> skins;

  void fields(auto& field) {
    field("id", id);
    field("name", name);
    field("skins", skins);
  }
};

MinecraftAccessResponse login_with_xbox(const AppHandle& app, Secret identity_token) {
  const auto url = fmt::format("{}/authentication/login_with_xbox", config::MINECRAFT_SERVICES);
  const auto answer = post_to_auth_service(app, url, json_text(MinecraftLoginRequest{std::move(identity_token)}));
  if (!answer.ok()) throw Error("Minecraft rejected the sign-in. Try again in a moment.");
  return with_context("Could not parse the Minecraft token response",
                      [&] { return answer.read<MinecraftAccessResponse>(); });
}

MinecraftProfile fetch_profile(const AppHandle& app, const Secret& access_token) {
  HttpRequest request{.url = fmt::format("{}/minecraft/profile", config::MINECRAFT_SERVICES)};
  request.bearer(access_token.reveal());
  const auto answer = with_context("Could not reach the Minecraft profile service", [&] {
    return send_credentialed(app, microsoft_api_client(app.clock), std::move(request));
  });
  if (answer.status() == HTTP_NOT_FOUND) throw Error("This account doesn't own Minecraft: Java Edition.");
  if (!answer.ok()) throw Error("Couldn't load your Minecraft profile.");
  return with_context("Could not parse the Minecraft profile", [&] { return answer.read<MinecraftProfile>(); });
}

uint64_t expiry_after(uint64_t seconds, const Clock& clock) {
  const auto now = now_unix_ms(clock);
  if (seconds > (std::numeric_limits<uint64_t>::max() - now) / MS_PER_SECOND) {
    throw Error("Minecraft token expiration is outside the supported range.");
  }
  return now + seconds * MS_PER_SECOND;
}

std::optional<std::string> active_skin_url(const MinecraftProfile& profile) {
  if (!profile.skins) return std::nullopt;
  for (const auto& skin : *profile.skins) {
    if (skin.state == "ACTIVE") return skin.url;
  }
  return std::nullopt;
}

}  // namespace

MinecraftSignIn sign_in_to_minecraft(const AppHandle& app, const OAuthTokenResponse& tokens) {
  if (!tokens.refresh_token) throw Error("Microsoft did not return a refresh token.");
  auto access = login_with_xbox(app, xbl_identity_token(app, tokens.access_token));
  const auto profile = fetch_profile(app, access.access_token);
  return {.uuid = profile.id,
          .name = profile.name,
          .access_token = std::move(access.access_token),
          .refresh_token = *tokens.refresh_token,
          .expires_at = expiry_after(access.expires_in.value_or(MINECRAFT_TOKEN_DEFAULT_SECONDS), app.clock),
          .skin_url = active_skin_url(profile)};
}

MinecraftSignIn refresh_microsoft_session(const AppHandle& app, const Secret& refresh_token) {
  auto tokens = redeem_refresh_token(app, refresh_token);
  if (!tokens.refresh_token) tokens.refresh_token = refresh_token;
  return sign_in_to_minecraft(app, tokens);
}

uint64_t now_unix_ms(const Clock& clock) {
  const auto now = clock.unix_ms();
  if (now < 0) throw Error("Could not read the system clock: it stands before 1970");
  return static_cast<uint64_t>(now);
}

}  // namespace orvel
