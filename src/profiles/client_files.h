// The files that the Orvel client has in a profile, each under its current and its former name.
#pragma once

#include <string_view>

namespace orvel {

// In the profile's mods folder.
inline constexpr std::string_view CLIENT_JAR = "orvel-client.jar";
inline constexpr std::string_view FORMER_CLIENT_JAR = "ulmar-client.jar";

// In the profile folder.
inline constexpr std::string_view CLIENT_INSTALL_RECORD = "orvel-install.json";
inline constexpr std::string_view FORMER_CLIENT_INSTALL_RECORD = "ulmar-install.json";

}  // namespace orvel
