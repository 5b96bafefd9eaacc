// The download engine: the one way in which installers put files on the disk.
#pragma once

#include <vector>

#include "downloads/download_item.h"
#include "downloads/download_state.h"
#include "downloads/progress.h"

namespace orvel {

// Fetches the items that are not in place yet, twelve at a time, reports progress under `label`, and answers how many
// those were. The first file that fails for good ends the batch; finished files stay, and no destination is ever
// partly written.
uint64_t download_batch(AppHandle& app, DownloadState& downloads, std::string_view label,
                        const std::vector<DownloadItem>& items);

}  // namespace orvel
