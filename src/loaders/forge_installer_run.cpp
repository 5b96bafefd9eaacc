/*
 * Runs the Forge installer as a child Java process and turns its outcome into either a plain
 * return or a readable error. The game directory is prepared first, then the process runs until it
 * exits, times out or the app quits. A nonzero exit code leads to a search of the printed text for
 * lines worth showing.
 */
#include "loaders/forge_installer_run.h"

#include "base/text.h"
#include "base/unicode.h"
#include "downloads/download_state.h"
#include "downloads/progress.h"
#include "io/files.h"
#include "platform/process.h"

namespace orvel {
namespace {

// The timeout message in run_to_end spells out the ten minutes, so change both together.
constexpr Duration FORGE_INSTALLER_TIMEOUT = 10min;
constexpr size_t MAX_QUOTED_LINES = 2;
constexpr size_t MAX_QUOTED_CHARS = 300;

// The installer refuses a game directory without the official launcher's profile list.
void ensure_launcher_profiles(const Path& game_dir) {
  const auto path = game_dir / "launcher_profiles.json";
  // An existing profile list is left as it is, so its contents are not lost.
  if (path_exists(path)) return;
  with_context("Could not prepare Forge launcher profile", [&] { replace_file(path, R"({"profiles":{}})"); });
}

ProcessResult run_to_end(const AppHandle& app, const ProcessCommand& command) {
  try {
    return run_process(command, Deadline(app.clock, FORGE_INSTALLER_TIMEOUT, app.quitting()));
  } catch (const Error& cause) {
    // Checked before the other causes, so quitting the app is not reported as a timeout or a
    // failed start.
    check_not_cancelled(app.quitting());
    if (cause.is(std::errc::timed_out)) throw Error("Forge installer timed out after 10 minutes.");
    throw Error("Could not start Forge installer: {}", cause.what());
  }
}

bool is_installer_error_line(std::string_view line) {
  const auto folded = ascii_lower(line);
  return contains(folded, "error") || contains(folded, "exception") || contains(folded, "failed");
}

// Standard output is searched before standard error, so two matching lines in the first leave no
// room for the second. The joined lines are cut to 300 characters; without a match, the message
// gives the exit code instead. The collected lines are views into printed, which must outlive
// them.
Error installer_failure(const ProcessResult& result) {
  const auto printed = utf8_lossy(result.output + "\n" + result.errors);
  std::vector<std::string_view> lines;
  for (const auto line : split_lines(printed)) {
    if (lines.size() < MAX_QUOTED_LINES && is_installer_error_line(line)) lines.push_back(line);
  }
  if (!lines.empty()) return Error("Forge installer failed: {}", take_chars(join(lines, " "), MAX_QUOTED_CHARS));
  return Error("Forge installer exited with status {}.", fmt::format("exit code: {}", result.exit_code));
}

}  // namespace

// A program path ending in bin/javaw.exe becomes bin/java.exe, and a path without javaw.exe stays
// unchanged. The process starts in the installer's folder, so files it writes under relative names
// land there.
void run_forge_installer(const AppHandle& app, std::string_view java, const Path& installer, const Path& game_dir) {
  ensure_launcher_profiles(game_dir);
  emit_installer_progress(app, "Installing Forge", 0, 1);
  // Where a runtime has a windowed executable, only its console twin prints anything.
  const auto result = run_to_end(app, {.program = replace_all(java, "javaw.exe", "java.exe"),
                                       .arguments = {"-jar", installer.string(), "--installClient", game_dir.string()},
                                       .folder = installer.parent_path()});
  if (result.exit_code != 0) throw installer_failure(result);
}

}  // namespace orvel
