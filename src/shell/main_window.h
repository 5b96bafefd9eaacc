// The one way in which the launcher brings itself to the front.
#pragma once

#include <optional>
#include <string>

#include "bridge/app_handle.h"

namespace orvel {

// Shows, restores and focuses the window, then asks the pages to open `route`. A failure is only printed.
void restore_main_window(AppHandle& app, const std::optional<std::string>& route = std::nullopt);

}  // namespace orvel
