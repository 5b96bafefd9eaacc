/*
 * Lets the pages cancel all running installs through the shared download state.
 */
#include "downloads/commands.h"

namespace orvel {

void register_download_commands(Dispatcher& commands, DownloadState& downloads) {
  commands.at_once("cancel_downloads", [&] { downloads.cancel(); });
}

}  // namespace orvel
