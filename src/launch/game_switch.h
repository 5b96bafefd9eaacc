// Lets the in-game client change accounts. It prints a request with the channel's key, and finds the account's
// credentials in a file in the channel's folder.
#pragma once

#include "base/json_record.h"
#include "bridge/app_handle.h"
#include "io/staging.h"
#include "logs/console_reader.h"

namespace orvel {

// One per game, shared by its watcher and the answers in progress. The folder goes with the last of them.
struct SwitchChannel {
  Secret key;
  StagingDir dir;
};

struct SwitchRequest {
  // Of the account, as the game sent it.
  std::string id;
  // Names the answer file.
  std::string nonce;

  void fields(auto& field) {
    field("id", id);
    field("nonce", nonce);
  }
};

std::shared_ptr<const SwitchChannel> create_switch_channel(const AppHandle& app);

// Nothing unless the line is a well-formed request with this channel's key.
std::optional<SwitchRequest> parse_switch_request(const SwitchChannel& channel, const ConsoleLine& line);

// Also makes the account the launcher's selected one. May wait on the network.
void answer_switch_request(const AppHandle& app, const SwitchChannel& channel, const SwitchRequest& request);

// For start-up: the answers hold tokens, and a launcher that crashed has left them behind.
void remove_leftover_switch_channels(const AppHandle& app);

}  // namespace orvel
