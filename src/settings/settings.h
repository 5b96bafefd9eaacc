// The player's preferences: one JSON object in settings.json, laid over the defaults.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

// Always an object. The pages may store anything under any key, so read it with `text_at`, `bool_at` and the like.
using Settings = Json;

Settings default_settings();

Path settings_path(const AppHandle& app);
// The previous build's document, which serves until the first change and is never written.
Path previous_settings_path(const AppHandle& app);

// Reads the file each time. A damaged file is an error, never a reason to fall back to the defaults.
Settings settings_get(const AppHandle& app);

// Replaces the patch's keys whole, stores the document and answers it.
Settings settings_set(const AppHandle& app, const Json& patch);
// The same, for a patch that depends on the stored values: no other change comes between reading and writing.
Settings settings_update(const AppHandle& app, const std::function<Json(const Settings&)>& make_patch);

}  // namespace orvel
