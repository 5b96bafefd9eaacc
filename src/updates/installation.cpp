#include "updates/installation.h"

#include "base/unicode.h"
#include "io/files.h"
#include "io/staging.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace orvel {
namespace {

constexpr Duration TRIAL_LIMIT = 30s;
constexpr std::string_view UPDATE_PREFIX = ".orvel-update-";

// A release that needs a library which this system lacks would leave the player without a launcher to go back with.
void try_out(const AppHandle& app, const Path& program, std::string_view version) {
  const ProcessCommand command{.program = program, .arguments = {std::string(VERSION_OPTION)}};
  const auto result = attempt([&] { return run_process(command, Deadline(app.clock, TRIAL_LIMIT, app.quitting())); });
  if (!result || result->exit_code != 0) throw Error("Orvel {} does not start on this system.", version);
  if (trim(result->output) != version) throw Error("The update's package does not hold Orvel {}.", version);
}

}  // namespace

bool Installation::has_key() const {
  return !trim(public_key).empty();
}

void Installation::require_key() const {
  if (!has_key()) throw Error("This build has no configured update verification key.");
}

bool Installation::updated_by_system(const KnownFolders& folders) const {
  return system_data_of(folders, executable) || folder_refuses_changes(executable.parent_path());
}

void Installation::require_self_update(const KnownFolders& folders) const {
  if (updated_by_system(folders)) {
    throw Error(
        "Orvel doesn't update itself where it is installed: your system's package manager brings new versions.");
  }
}

void swap_executable(const AppHandle& app, const Path& executable, const Path& package, std::string_view version) {
  const auto folder = executable.parent_path();
  const auto cannot_write = fmt::format("Orvel cannot update itself in {}", folder.string());
  // Updates take turns, so another update folder was left by a sudden end.
  remove_unfinished_folders(folder, UPDATE_PREFIX);
  // Beside the executable, so that the last step is one rename on one file system.
  const auto staging = with_context(cannot_write, [&] { return StagingDir(folder, UPDATE_PREFIX); });
  const auto staged = staging.path() / executable.filename();
  with_context(cannot_write, [&] { copy_without_replacing(package, staged, Access::executable); });
  try_out(app, staged, version);
  with_context(cannot_write, [&] { move_replacing(staged, executable); });
}

}  // namespace orvel
