// One launcher per user. The first start listens on a local socket; a later one sends it a line, which holds its
// link or nothing, gets the byte 1 back and ends.
#pragma once

#include "platform/socket.h"
#include "shell/deep_links.h"

namespace orvel {

Path instance_socket_path(const KnownFolders& folders);

// Answers the listener when this process is the primary, which it stays while it keeps the listener.
// Answers nothing when the running primary has taken `link_text`.
std::optional<Listener> hand_over_to_primary(const KnownFolders& folders, Clock& clock, std::string_view link_text);

// Serves later starts, one at a time, until the launcher quits.
void start_deep_link_server(AppHandle& app, PendingLink& pending, Listener& listener);

}  // namespace orvel
