// Where the launcher finds the services it talks to.
#pragma once

#include <array>
#include <string_view>

namespace orvel::config {

inline constexpr std::string_view DEFAULT_API_BASE = "https://api.orvel.example";
inline constexpr std::string_view WEBSITE_BASE = "https://orvel.example";

// The pictures of the Discord activity, which Discord fetches. The logo is registered with the Discord application.
inline constexpr std::string_view DISCORD_LOGO_KEY = "orvel";
inline constexpr std::string_view PLAYER_HEAD_BASE = "https://mc-heads.net";
inline constexpr std::string_view SERVER_ICON_BASE = "https://api.mcstatus.io";

inline constexpr std::string_view LOG_PASTE_NAME = "mclo.gs";
inline constexpr std::string_view LOG_PASTE_UPLOAD_URL = "https://api.mclo.gs/1/log";
inline constexpr std::string_view LOG_PASTE_LINK_PREFIX = "https://mclo.gs/";

// The Microsoft sign-in chain.
inline constexpr std::string_view MICROSOFT_CLIENT_ID = "7f3e91c2d8a6b054";
inline constexpr std::string_view MICROSOFT_SCOPE = "service::user.auth.xboxlive.com::MBI_SSL";
inline constexpr std::string_view MICROSOFT_AUTHORIZE_URL = "https://login.live.com/oauth20_authorize.srf";
inline constexpr std::string_view MICROSOFT_REDIRECT_URI = "https://login.live.com/oauth20_desktop.srf";
inline constexpr std::string_view MICROSOFT_TOKEN_URL = "https://login.live.com/oauth20_token.srf";
inline constexpr std::string_view XBOX_SITE_NAME = "user.auth.xboxlive.com";
inline constexpr std::string_view XBOX_AUTHENTICATE_URL = "https://user.auth.xboxlive.com/user/authenticate";
inline constexpr std::string_view XBOX_RELYING_PARTY = "http://auth.xboxlive.com";
inline constexpr std::string_view XSTS_AUTHORIZE_URL = "https://xsts.auth.xboxlive.com/xsts/authorize";
inline constexpr std::string_view MINECRAFT_RELYING_PARTY = "rp://api.minecraftservices.com/";
inline constexpr std::string_view MINECRAFT_SERVICES = "https://api.minecraftservices.com";

inline constexpr std::string_view MOJANG_META_BASE = "https://piston-meta.mojang.com";
inline constexpr std::string_view MOJANG_LIBRARIES_BASE = "https://libraries.minecraft.net/";
inline constexpr std::string_view MOJANG_RESOURCES_BASE = "https://resources.download.minecraft.net";

inline constexpr std::string_view FORGE_MAVEN_ROOT = "https://maven.minecraftforge.net";
// The same repository's former address, which old installers still name.
inline constexpr std::string_view FORGE_LEGACY_MAVEN_PREFIX = "http://files.minecraftforge.net/maven";
inline constexpr std::string_view FORGE_PROMOTIONS_URL =
    "https://files.minecraftforge.net/net/minecraftforge/forge/promotions_slim.json";
inline constexpr std::string_view FABRIC_META_BASE = "https://meta.fabricmc.net";
inline constexpr std::string_view LEGACY_FABRIC_META_BASE = "https://meta.legacyfabric.net";

inline constexpr std::string_view MODRINTH_API = "https://api.modrinth.com/v2";
// Modrinth asks its callers to say where they can be reached.
inline constexpr std::string_view MODRINTH_USER_AGENT = "orvel-launcher (orvel.example)";
// The only hosts from which modpacks and resource packs may fetch files.
inline constexpr std::array PACK_DOWNLOAD_HOSTS{
    "cdn.modrinth.com",
    "github.com",
    "gitlab.com",
    "raw.githubusercontent.com",
    "objects.githubusercontent.com",
    "release-assets.githubusercontent.com",
};

inline constexpr std::string_view SOMAFM_BASE = "https://somafm.com";
inline constexpr std::string_view RADIO_PARADISE_BASE = "https://api.radioparadise.com";
inline constexpr std::string_view SPOTIFY_ACCOUNTS_BASE = "https://accounts.spotify.com";
inline constexpr std::string_view SPOTIFY_API_BASE = "https://api.spotify.com";
// The publisher puts the id of its own Spotify application here. Until then Spotify refuses to link accounts.
inline constexpr std::string_view SPOTIFY_CLIENT_ID = "00000000000000000000000000000000";

inline constexpr std::string_view ADOPTIUM_API_BASE = "https://api.adoptium.net";
inline constexpr std::string_view AZUL_DOWNLOAD_BASE = "https://cdn.azul.com";
// The SHA-256 that Azul publishes for this system's archive of Zulu 7.56.0.11, which Forge for Minecraft 1.7.2 needs.
// While it is empty, that runtime is refused.
inline constexpr std::string_view ZULU7_SHA256 = "";

}  // namespace orvel::config
