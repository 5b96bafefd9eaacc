// Small copies of the screenshots for the gallery's tiles: a page that scrolls past hundreds of full-size pictures
// would decode and scale each of them again and again.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

// A picture of the screenshot 480 pixels wide, made once and kept until the file changes. The pages may load it.
Path screenshots_thumbnail(AppHandle& app, std::string_view id);

// Removes the small copy of a screenshot that is about to be renamed or deleted. Never fails.
void forget_thumbnail(const AppHandle& app, const Path& screenshot);

}  // namespace orvel
