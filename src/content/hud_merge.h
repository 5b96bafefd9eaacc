// Laying a layout that another player shared over the in-game client's config.
#pragma once

#include "base/json.h"

namespace orvel {

// Holds the modules by their ids, in a config and in a layout alike. Every other key of a config is a setting.
inline constexpr const char* HUD_KEY = "hud";

void require_hud_config_object(const Json& config);

// Modules that the layout does not name are switched off. Its settings only replace those that the config has already,
// and only with a value of the same kind.
Json merge_hud_layout(Json config, const Json& layout);

}  // namespace orvel
