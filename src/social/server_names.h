// Whether, and under what name, a server may be shown to other people.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvel {

// The form for links, without the default port. Nothing for IP addresses and names of private networks.
std::optional<std::string> public_server_address(std::string_view address);
// The host alone, in lower case and without trailing dots.
std::string server_host_key(std::string_view address);
// For a public address: "Hypixel" for "mc.hypixel.net", "Example" for "play.example.org".
std::string server_display_name(std::string_view address);

}  // namespace orvel
