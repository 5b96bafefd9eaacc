#include "shell/commands.h"

namespace orvel {

void register_shell_commands(Dispatcher& commands, PendingLink& pending_link) {
  commands.in_place("take_deep_link", [&] { return pending_link.take(); });
}

}  // namespace orvel
