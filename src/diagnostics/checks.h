// The checks of the diagnostics page. They only read.
#pragma once

#include "diagnostics/diagnostic_check.h"
#include "diagnostics/gpu.h"

namespace orvel {

Finding judge_graphics(const GpuSummary& gpu);
Finding judge_free_space(std::optional<uint64_t> bytes);

// Fails only when the settings cannot be read; every other problem becomes a line.
std::vector<DiagnosticCheck> run_diagnostics(const AppHandle& app);

}  // namespace orvel
