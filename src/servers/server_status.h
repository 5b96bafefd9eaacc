// What a Minecraft server says about itself.
#pragma once

#include <optional>
#include <string>

#include "base/json_record.h"
#include "bridge/checked_pictures.h"

namespace orvel {

struct ServerStatus {
  bool online = true;
  // The description as plain text.
  std::string motd;
  // The address of the server's icon, a PNG that the launcher checked.
  std::optional<std::string> favicon;
  std::optional<uint64_t> players;
  std::optional<uint64_t> max;
  std::optional<std::string> version;
  // The latency in milliseconds, when the server answered the ping.
  std::optional<uint64_t> ping;

  void fields(auto& field) {
    field("online", online);
    field("motd", motd);
    field("favicon", favicon);
    field("players", players);
    field("max", max);
    field("version", version);
    field("ping", ping, Field::omit_empty);
  }
};

// Takes any document: what is missing or of the wrong type stays empty. Keeps the server's icon in `pictures`.
ServerStatus read_server_status(const Json& document, CheckedPictures& pictures);

}  // namespace orvel
