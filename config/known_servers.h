// Well-known Minecraft servers, under the names that their players use.
#pragma once

#include <array>
#include <string_view>

namespace orvel::config {

struct KnownServer {
  // Lower case; it stands for its subdomains too.
  std::string_view domain;
  std::string_view name;
};

inline constexpr auto KNOWN_SERVERS = std::to_array<KnownServer>({
    {"hypixel.net", "Hypixel"},
    {"minemen.club", "Minemen Club"},
    {"pvp.land", "PvP Land"},
    {"cubecraft.net", "CubeCraft"},
    {"mineplex.com", "Mineplex"},
    {"2b2t.org", "2b2t"},
    {"manacube.com", "ManaCube"},
    {"wynncraft.com", "Wynncraft"},
    {"hoplite.gg", "Hoplite"},
    {"mccentral.org", "MCCentral"},
    {"pika-network.net", "Pika Network"},
    {"jartexnetwork.com", "Jartex Network"},
});

}  // namespace orvel::config
