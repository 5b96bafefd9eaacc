/*
 * Connects the command names used by the pages to the diagnostics functions. The handlers hold a
 * reference to app, so it must outlive every call of them.
 */
#include "diagnostics/commands.h"

#include "diagnostics/checks.h"
#include "diagnostics/report.h"

namespace orvel {

void register_diagnostics_commands(Dispatcher& commands, AppHandle& app) {
  commands.task("diagnostics_run", [&] { return run_diagnostics(app); });
  commands.task("diagnostics_export", [&] { return diagnostics_export(app); });
  commands.task("gpu_report", [] { return query_gpu_summary(); });
  commands.in_place("driver_page", {"vendor"}, [&](std::string vendor) { driver_page(app, vendor); });
}

}  // namespace orvel
