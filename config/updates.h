// Where the launcher's releases are published, and the key that they are signed with. See docs/releasing.md.
#pragma once

#include <string_view>

namespace orvel::config {

inline constexpr std::string_view UPDATE_FEED_URL =
    "https://api.orvel.example/downloads/launcher/tauri/tauri-latest.json";
// Read instead of the feed above while the player gets beta updates. Every stable release is on it too.
inline constexpr std::string_view BETA_UPDATE_FEED_URL =
    "https://api.orvel.example/downloads/launcher/tauri/tauri-beta.json";
inline constexpr std::string_view RELEASE_HISTORY_URL =
    "https://api.orvel.example/downloads/launcher/tauri/tauri-history.json";

// The publisher's minisign public-key file, in base64. While it is empty, the launcher installs no update.
inline constexpr std::string_view UPDATER_PUBLIC_KEY = "";

}  // namespace orvel::config
