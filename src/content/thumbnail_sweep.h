// Keeps the small copies of the screenshots to the pictures that are there as they are. A copy is named for its
// picture's path, size and time, so a picture deleted or changed outside the launcher, or the profile it was in, leaves
// a copy that nothing shows again; these go when the gallery is listed, at start and in a clean-up.
#pragma once

#include "bridge/app_handle.h"
#include "io/files.h"

namespace orvel {

// Does `clear_stale_thumbnails` on the task pool. While one such sweep is waiting or running, another is not needed.
void sweep_thumbnails_later(AppHandle& app);

// Looks at every profile's screenshots and removes the copies that none of them has. Answers the bytes removed.
uint64_t clear_stale_thumbnails(const AppHandle& app);

// The bytes that `clear_stale_thumbnails` would remove now.
uint64_t stale_thumbnail_bytes(const AppHandle& app);

}  // namespace orvel
