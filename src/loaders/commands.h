/*
 * Declares how loader commands are registered, given app and download state.
 */
#pragma once

#include "bridge/dispatcher.h"
#include "downloads/download_state.h"

namespace orvel {

void register_loader_commands(Dispatcher& commands, AppHandle& app, DownloadState& downloads);

}  // namespace orvel
