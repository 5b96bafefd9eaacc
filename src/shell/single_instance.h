// One launcher per data folder and per roaming folder. The first start holds `instance.lock` in its data folder and in
// the roaming folder's, which also say where it listens: on a local socket in its runtime folder. A later start, with
// whatever runtime folder, finds the socket there, sends it a line that holds its link or nothing, gets the byte 1
// back and ends.
#pragma once

#include <vector>

#include "platform/file.h"
#include "platform/socket.h"
#include "shell/deep_links.h"

namespace orvel {

// What makes this process the primary for its data folder, for as long as it is kept.
class PrimaryInstance {
 public:
  PrimaryInstance(std::vector<File> claims, Listener listener)
      : claims_(std::move(claims)), listener_(std::move(listener)) {}

  Listener& later_starts() { return listener_; }

 private:
  std::vector<File> claims_;
  Listener listener_;
};

Path instance_socket_path(const KnownFolders& folders);

// Answers the claim when this process is the primary. Answers nothing when the running primary has taken `link_text`,
// and fails with the reason when it cannot be reached.
std::optional<PrimaryInstance> hand_over_to_primary(const KnownFolders& folders, Clock& clock,
                                                    std::string_view link_text);

// Serves later starts, a few at once, until the launcher quits.
void start_deep_link_server(AppHandle& app, PendingLink& pending, Listener& listener);

}  // namespace orvel
