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

// Removes the staged files that a launcher which ended in the midst of writing left in `folder`, one that installs
// share. Every write there moves its file into place within moments, and downloads have part files of their own, so a
// staged file an hour old has no writer left, in this launcher or in another one on the same folders.
void remove_stale_staged_files(const Clock& clock, const Path& folder);

}  // namespace orvel
