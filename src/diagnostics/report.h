// The file that a player hands to support: every check and the ends of the newest game logs, redacted.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

// Writes a new file into the Downloads folder, shows it, and answers it.
Path diagnostics_export(const AppHandle& app);

}  // namespace orvel
