/*
 * Makes an address for a jar's icon and later turns that address back into the picture. Both ends
 * share the AssetScope: making the address allows the jar there, and a path that the scope does
 * not allow is refused.
 */
#include "mods/mod_icons.h"

#include "base/encoding.h"
#include "base/error.h"
#include "base/text.h"
#include "mods/mod_metadata.h"

namespace orvel {
namespace {

constexpr std::string_view ICON_ROUTE = "/mod-icon/";

}  // namespace

std::string mod_icon_address(AssetScope& icons, const Path& jar, uint64_t size, int64_t modified_ns) {
  icons.allow_file(jar);
  return fmt::format("asset://localhost{}{}-{}/{}", ICON_ROUTE, size, modified_ns, percent_encode(jar.string()));
}

std::optional<WebResource> mod_icon_resource(const AssetScope& icons, std::string_view address_path) {
  const auto rest = strip_prefix(address_path, ICON_ROUTE);
  if (!rest) return std::nullopt;
  // The text is "<size>-<time>/<path>", so the path starts after the first slash; size and time
  // are not checked here.
  const auto slash = rest->find('/');
  const Path jar = percent_decode(slash == std::string_view::npos ? "" : rest->substr(slash + 1));
  if (!icons.is_allowed(jar)) throw Error("mod icon not allowed: {}", jar);
  auto meta = read_mod_metadata(jar);
  if (!meta || !meta->icon) throw Error("mod has no icon: {}", jar);
  return WebResource{.content = std::move(*meta->icon), .mime_type = "image/png"};
}

}  // namespace orvel
