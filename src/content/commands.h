/*
 * Registers the pages' content commands; the arguments must outlive the last call.
 */
#pragma once

#include "bridge/dispatcher.h"
#include "downloads/download_state.h"
#include "profiles/running_games.h"

namespace orvel {

void register_content_commands(Dispatcher& commands, AppHandle& app, DownloadState& downloads, RunningGames& games);

}  // namespace orvel
