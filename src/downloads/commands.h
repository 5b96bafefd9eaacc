/*
 * Declares the function that adds the download commands to a dispatcher.
 */
#pragma once

#include "bridge/dispatcher.h"
#include "downloads/download_state.h"

namespace orvel {

void register_download_commands(Dispatcher& commands, DownloadState& downloads);

}  // namespace orvel
