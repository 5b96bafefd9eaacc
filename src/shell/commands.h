/*
 * Declares the call that registers commands on a dispatcher, with the app handle and pending link
 * passed by reference.
 */
#pragma once

#include "bridge/dispatcher.h"
#include "shell/deep_links.h"

namespace orvel {

void register_shell_commands(Dispatcher& commands, AppHandle& app, PendingLink& pending_link);

}  // namespace orvel
