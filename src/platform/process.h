// Other programs. Failures carry the system's message and its error code; callers word the sentence.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/deadline.h"
#include "platform/file.h"

namespace orvel {

// No shell reads any of this. Standard input is always empty.
struct ProcessCommand {
  // A bare name is looked for on the PATH.
  Path program;
  std::vector<std::string> arguments;
  // Laid over the launcher's own environment.
  std::map<std::string, std::string> environment;
  // The launcher's own when empty.
  Path folder;
};

// Has the system's shell run a line that the player wrote.
ProcessCommand shell_command(std::string line, Path folder = {});

// The files are needed only while the process is being started. Output without a file is thrown away.
struct OutputFiles {
  const File* output = nullptr;
  const File* errors = nullptr;
};

struct ProcessResult {
  int exit_code;
  std::string output;
  std::string errors;
};

enum class KillScope { with_children, program_alone };

inline constexpr size_t DEFAULT_CAPTURE_LIMIT = 4 * 1024 * 1024;

// Runs the program to its end, keeping the last `capture_limit` bytes of each of its two streams.
// When the deadline fails, the program is killed and that failure is thrown.
ProcessResult run_process(const ProcessCommand& command, const Deadline& deadline = Deadline(),
                          size_t capture_limit = DEFAULT_CAPTURE_LIMIT);

// A started program. It goes on when this object goes, and when the launcher ends. Any thread may use it.
// A death by signal is reported as the exit code 128 + signal.
class Process {
 public:
  // Fails when the program cannot be executed.
  static Process spawn(const ProcessCommand& command, OutputFiles files = {});

  uint32_t id() const;
  // Nothing while it runs.
  std::optional<int> exit_code() const;
  // Answers the exit code. When the deadline fails, the program is left running.
  int wait(const Deadline& deadline = Deadline()) const;
  // Like `wait`, but when the deadline fails, the program is killed.
  int wait_or_kill(const Deadline& deadline) const;
  // Ends the program at once and waits for it. Does nothing when it has ended already.
  void kill(KillScope scope = KillScope::with_children) const;

 private:
  struct State;
  Process(const ProcessCommand& command, int output, int errors);
  friend ProcessResult run_process(const ProcessCommand&, const Deadline&, size_t);

  std::shared_ptr<State> state_;
};

// The executable file that a bare program name stands for.
std::optional<Path> find_on_path(std::string_view name);

uint32_t own_process_id();

// When the running process of that id began, in nanoseconds since 1970, to within a clock tick, or the least value when
// the system does not say; nothing when no process has that id. Ids are used again, so a process that began after a
// thing was made cannot have made it.
std::optional<int64_t> process_started_ns(uint32_t id);

}  // namespace orvel
