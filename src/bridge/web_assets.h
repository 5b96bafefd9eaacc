// The files that the pages load: their own, which are compiled into the program, and allowed local ones.
#pragma once

#include <span>
#include <string_view>

#include "bridge/asset_scope.h"
#include "platform/web_resource.h"

namespace orvel {

struct EmbeddedAsset {
  // Begins with "/".
  std::string_view path;
  // One Brotli stream, and the size of what it holds.
  std::string_view compressed;
  size_t size;
};

// Both take the path of an address, still percent-encoded. In the table, what names no file answers the page document.
WebResource embedded_asset(std::span<const EmbeddedAsset> table, std::string_view address_path);
WebResource local_asset(const AssetScope& scope, std::string_view address_path);

}  // namespace orvel
