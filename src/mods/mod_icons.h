// Mod icons as addresses that the pages load one at a time, in place of pictures carried in the mod list.
#pragma once

#include <optional>

#include "bridge/asset_scope.h"
#include "platform/web_resource.h"

namespace orvel {

// Allows the jar's icon in `icons`. The address names the jar's size and time, so a jar replaced is loaded afresh.
std::string mod_icon_address(AssetScope& icons, const Path& jar, uint64_t size, int64_t modified_ns);

// The picture behind a `mod_icon_address`, checked as it is read; nothing for an address of another kind.
std::optional<WebResource> mod_icon_resource(const AssetScope& icons, std::string_view address_path);

}  // namespace orvel
