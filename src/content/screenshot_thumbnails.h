// Small copies of the screenshots for the gallery's tiles: a page that scrolls past hundreds of full-size pictures
// would decode and scale each of them again and again.
#pragma once

#include <set>

#include "bridge/app_handle.h"
#include "io/files.h"

namespace orvel {

// A picture of the screenshot 480 pixels wide, made once and kept until the file changes. The pages may load it.
Path screenshots_thumbnail(AppHandle& app, std::string_view id);

// Removes the small copy of a screenshot that is about to be renamed or deleted. Never fails.
void forget_thumbnail(const AppHandle& app, const Path& screenshot);

// The name of the small copy of the screenshot as it is now, from its path, size and time. The path is the one that a
// screenshot's id resolves to.
std::string thumbnail_name(const Path& screenshot, const EntryInfo& info);

// The small copies that no screenshot has as it is now: those of pictures deleted or changed outside the launcher, of
// removed profiles, and of an older kind of copy. `current` holds the names that the screenshots have, as seen from
// `seen_ms` on; a copy made since then stays, for it may belong to a picture that came after. Never fails.
std::vector<FolderEntry> stale_thumbnails(const AppHandle& app, const std::set<std::string>& current, int64_t seen_ms);

// Answers the bytes removed. Never fails: a copy that cannot be removed stays for the next time.
uint64_t remove_thumbnails(const std::vector<FolderEntry>& thumbnails);

}  // namespace orvel
