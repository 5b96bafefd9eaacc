// Whether the services that the launcher needs answer, and how fast.
#pragma once

#include "diagnostics/diagnostic_check.h"
#include "settings/settings.h"

namespace orvel {

// Asks all of them at once, and answers in a fixed order. Never fails.
std::vector<DiagnosticCheck> network_checks(const AppHandle& app, const Settings& settings);

}  // namespace orvel
