// The page addresses of the screenshots that were shared, kept beside the pages' own copy, which the web view writes
// to disk only a moment later: a launcher that ends just after a share must not lose the only link to the upload.
#pragma once

#include <map>

#include "bridge/app_handle.h"

namespace orvel {

// By screenshot id. An unreadable file counts as empty.
std::map<std::string, std::string> shared_screenshot_links(const AppHandle& app);

// Each is written through before it returns. `page` absent forgets the id.
void keep_shared_link(const AppHandle& app, std::string_view id, std::optional<std::string> page);
void move_shared_link(const AppHandle& app, std::string_view from, std::string_view to);

}  // namespace orvel
