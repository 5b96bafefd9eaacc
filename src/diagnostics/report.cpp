/*
 * Builds the diagnostic report as one text and stores it under a new name. The export runs the
 * checks, joins header, check lines and log tails, redacts the whole and only then writes it. Logs
 * that cannot be read are left out, whereas a failure to write the file reaches the caller.
 */
#include "diagnostics/report.h"

#include "base/calendar.h"
#include "base/text.h"
#include "diagnostics/checks.h"
#include "io/files.h"
#include "logs/game_logs.h"
#include "logs/redaction.h"

namespace orvel {
namespace {

constexpr size_t MAX_LOGS = 8;
constexpr uint32_t LOG_LINES = 120;
constexpr size_t NAME_RANDOM_BYTES = 3;
constexpr int NAME_ATTEMPTS = 100;

std::string header(const Clock& clock) {
  // Spells the UTC offset out: a time ending in 10:00:00Z becomes 10:00:00+00:00.
  return fmt::format("Orvel diagnostics — {}\n\n", replace_all(utc_time(clock.unix_ms()).rfc3339(), "Z", "+00:00"));
}

std::string check_lines(const std::vector<DiagnosticCheck>& checks) {
  std::string text;
  for (const auto& check : checks) {
    text += fmt::format("[{}] {} / {}: {}\n", ascii_upper(enum_name(check.finding.status)), enum_name(check.group),
                        check.label, check.finding.detail);
  }
  return text;
}

std::string log_sections(const AppHandle& app) {
  const auto profiles = attempt([&] { return log_versions(app); }).value_or(std::vector<LogVersion>());
  std::string text;
  for (const auto& profile : profiles | std::views::take(MAX_LOGS)) {
    const auto tail = attempt([&] { return tail_log(app, profile.version, LOG_LINES); });
    if (tail) text += fmt::format("\n--- {} ---\n{}\n", profile.version, tail->text);
  }
  return text;
}

Path write_diagnostic_report(const Path& folder, std::string_view text) {
  return with_context("Could not create the diagnostic report", [&] {
    // A home folder need not have one until something is downloaded.
    create_folders(folder);
    for (int attempts = 0; attempts < NAME_ATTEMPTS; ++attempts) {
      // Three random bytes make six hexadecimal digits, so 16,777,216 names are possible. A name
      // that is taken leads to another draw, and an existing report is not overwritten.
      const auto path = folder / fmt::format("orvel-diagnostics-{}.txt", random_hex(NAME_RANDOM_BYTES));
      if (create_file_once(path, text)) return path;
    }
    throw Error(std::make_error_code(std::errc::file_exists));
  });
}

}  // namespace

Path diagnostics_export(const AppHandle& app) {
  const auto checks = run_diagnostics(app);
  const auto text = header(app.clock) + check_lines(checks) + log_sections(app);
  // Redaction covers the joined text, so any new section has to be added before this step.
  const auto path = write_diagnostic_report(app.folders.downloads, redact_log(text, app.folders.home));
  // The report already exists here, so a file manager that does not open must not turn the export
  // into a failure.
  attempt([&] { app.desktop.opener.reveal(path); });
  return path;
}

}  // namespace orvel
