/*
 * Runs a command line in the system's shell and turns a timeout, a failed start or a nonzero exit
 * code into an error with a readable message.
 */
#include "launch/configured_command.h"

#include "base/error.h"
#include "base/scope_exit.h"
#include "base/unicode.h"
#include "platform/process.h"

namespace orvel {
namespace {

int run_in_shell(const std::string& command, const Path& folder, const Deadline& deadline) {
  try {
    const auto shell = Process::spawn(shell_command(command, folder));
    // Runs on each way out, also when `wait` throws at the deadline. The shell has often ended by
    // then, so a failing kill is ignored.
    const ScopeExit end_shell([&] { attempt([&] { shell.kill(KillScope::program_alone); }); });
    return shell.wait(deadline);
  } catch (const Error& cause) {
    if (cause.is(std::errc::timed_out)) throw Error("The configured command timed out.");
    throw Error("Could not run the configured command: {}", cause.what());
  }
}

}  // namespace

void run_configured_command(const std::string& command, const Path& folder, const Deadline& deadline) {
  if (trim(command).empty()) return;
  const int code = run_in_shell(command, folder, deadline);
  if (code != 0) throw Error("The configured command exited with exit code: {}.", code);
}

}  // namespace orvel
