#include "servers/commands.h"

#include "servers/server_ping.h"

namespace orvel {

void register_server_commands(Dispatcher& commands, AppHandle& app) {
  // The handler holds `app` by reference, so it must outlive the registered command.
  commands.task("ping_server", {"address"}, [&](std::string address) { return ping_server(app, address); });
}

}  // namespace orvel
