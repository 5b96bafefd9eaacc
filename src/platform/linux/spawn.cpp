/*
 * Starts a child process with chosen output streams, an empty input, a rebuilt environment and
 * default signal handling. Everything is first written into spawn actions and attributes, which
 * the child applies before the program runs. The actions take effect in the order they were added,
 * so the redirections must come before the step that closes all higher descriptors.
 */
#include "platform/linux/spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include "base/scope_exit.h"
#include "base/text.h"
#include "platform/linux/system_error.h"
#include "platform/own_environment.h"

namespace orvel {
namespace {

constexpr const char* NULL_DEVICE = "/dev/null";

// The spawn calls answer their error number instead of setting errno.
void check(int error) {
  if (error != 0) throw Error(std::error_code(error, std::generic_category()));
}

std::vector<std::string> environment_with(const std::map<std::string, std::string>& additions) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable(*entry);
    // The launcher's own variables are not passed on, though an addition of the same name still
    // is.
    if (is_own_variable(variable)) continue;
    // An entry such as "LANG=C" is compared by its part before the "=", here "LANG". Leaving out
    // the inherited one keeps a name from appearing twice.
    if (!additions.contains(variable.substr(0, variable.find('=')))) variables.push_back(variable);
  }
  for (const auto& [name, value] : additions) {
    // A name "A=B" with the value "c" would become "A=B=c", which reads as a variable A.
    if (name.empty() || contains(name, "=")) throw Error(std::errc::invalid_argument, "invalid variable name");
    variables.push_back(name + "=" + value);
  }
  return variables;
}

// The pointers lead into the given strings, so these must stay alive and unchanged until the spawn
// call returns. A NUL inside would cut an argument short, hence the check.
std::vector<char*> null_terminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) {
    if (text.find('\0') != text.npos) throw Error(std::errc::invalid_argument, "the command holds a NUL byte");
    pointers.push_back(text.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

// Opening the null device puts it straight on the stream's number; otherwise the target is
// duplicated onto it.
void redirect(posix_spawn_file_actions_t& actions, int stream, int target) {
  check(target == DISCARDED_OUTPUT ? posix_spawn_file_actions_addopen(&actions, stream, NULL_DEVICE, O_WRONLY, 0)
                                   : posix_spawn_file_actions_adddup2(&actions, target, stream));
}

// A blocked or ignored signal stays so across exec. Emptying the mask and resetting every signal
// keeps the launcher's choices out of the child, and the flags are what makes both settings count.
void detach_and_reset_signals(posix_spawnattr_t& attributes) {
  sigset_t signals;
  sigemptyset(&signals);
  check(posix_spawnattr_setsigmask(&attributes, &signals));
  sigfillset(&signals);
  check(posix_spawnattr_setsigdefault(&attributes, &signals));
  check(posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF));
}

}  // namespace

pid_t spawn_child(const ProcessCommand& command, int output, int errors) {
  posix_spawn_file_actions_t actions;
  check(posix_spawn_file_actions_init(&actions));
  const ScopeExit free_actions([&] { posix_spawn_file_actions_destroy(&actions); });
  redirect(actions, STDOUT_FILENO, output);
  redirect(actions, STDERR_FILENO, errors);
  check(posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, NULL_DEVICE, O_RDONLY, 0));
  // Not every library opens its descriptors close-on-exec.
  check(posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1));
  // The change of folder happens before the program starts, so a relative program path with a
  // slash is resolved from the new folder.
  if (!command.folder.empty()) check(posix_spawn_file_actions_addchdir_np(&actions, system_path(command.folder)));

  posix_spawnattr_t attributes;
  check(posix_spawnattr_init(&attributes));
  const ScopeExit free_attributes([&] { posix_spawnattr_destroy(&attributes); });
  detach_and_reset_signals(attributes);

  auto arguments = command.arguments;
  // By convention the first argument is the program's own name.
  arguments.insert(arguments.begin(), command.program);
  auto variables = environment_with(command.environment);
  pid_t id = 0;
  // The pointer lists are temporaries that last until the call has returned. A program name
  // without a slash is searched for in PATH.
  check(posix_spawnp(&id, system_path(command.program), &actions, &attributes, null_terminated(arguments).data(),
                     null_terminated(variables).data()));
  return id;
}

}  // namespace orvel
