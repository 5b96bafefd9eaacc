// Pictures from outside (Modrinth's icons, the maker's previews and covers, players' heads, skins, radio art), which
// the pages load by the launcher's route: fetched here, checked once from their header, and served as the bytes
// checked. A picture refused here never reaches the engine that would decode it, so its place shows its placeholder.
#pragma once

#include <optional>
#include <stop_token>
#include <string_view>

#include "platform/web_resource.h"

namespace orvel {

// Larger than any icon, cover or preview that a service sends; a picture is held whole until it is checked.
inline constexpr uint64_t MAX_OUTSIDE_PICTURE_BYTES = 4 << 20;

// The picture behind a path "/outside/ADDRESS", the address percent-encoded as the pages encode it; nothing for a path
// of another kind. Only a plain `https` address is fetched, or plain HTTP on this machine; a `data:` value, another
// scheme or credentials are refused.
std::optional<WebResource> outside_picture_resource(std::string_view address_path, std::stop_token stop);

}  // namespace orvel
