// The files inside the `orvel` executable. The build generates the definitions (scripts/embed-assets.ts).
#pragma once

#include "bridge/web_assets.h"

namespace orvel {

std::span<const EmbeddedAsset> embedded_pages();
std::string_view embedded_icon_png();

}  // namespace orvel
