// Asks a Minecraft server for its status, as the game's multiplayer screen does.
#pragma once

#include <variant>

#include "bridge/app_handle.h"
#include "servers/server_status.h"

namespace orvel {

struct OfflineServer {
  bool online = false;
  std::string error;

  void fields(auto& field) {
    field("online", online);
    field("error", error);
  }
};

// Never fails, and takes five seconds at most.
std::variant<ServerStatus, OfflineServer> ping_server(const AppHandle& app, std::string_view address);

}  // namespace orvel
