// What a page saves through a link with a `download` attribute.
#pragma once

#include <webkit2/webkit2.h>

#include "base/path.h"

namespace orvel {

// Replaces no file: a name that is taken gets a number, as in a browser.
void save_downloads_to(WebKitWebContext* context, const Path& folder);

}  // namespace orvel
