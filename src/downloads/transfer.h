// One attempt at one file. Internal to the download engine.
#pragma once

#include <functional>
#include <stop_token>

#include "base/clock.h"
#include "downloads/download_item.h"

namespace orvel {

// Where a file lies until it is complete and verified.
Path part_file_path(const Path& destination);

// Streams the item into its part file, checking it on the way, and moves it into place. A failure leaves no part file
// and does not touch the destination. `on_bytes` is told the length of each piece that arrives. A server that goes
// silent for too long on `clock` fails the attempt.
void transfer_file(const DownloadItem& item, std::stop_token stop, const std::function<void(size_t)>& on_bytes,
                   const Clock& clock);

}  // namespace orvel
