// How the launcher brings itself to the front, and how it gets out of the way.
#pragma once

#include <optional>
#include <string>

#include "bridge/app_handle.h"

namespace orvel {

// Shows, restores and focuses the window, then asks the pages to open `route`. A failure is only printed.
void restore_main_window(AppHandle& app, const std::optional<std::string>& route = std::nullopt);

enum class PutAway { minimize, hide };

// Answers false, and does nothing, when the window is minimized or hidden already.
bool minimize_or_hide_main(AppHandle& app, PutAway how);

}  // namespace orvel
