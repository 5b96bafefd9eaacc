/*
 * Starts child processes and follows each to its end. A detached thread per child waits for the
 * exit, records the code in the shared `State` and raises `ended`, which `wait`, `kill` and
 * `run_process` watch. `run_process` also gathers both outputs through pipes while it waits,
 * keeping just the tail of each.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <mutex>
#include <thread>

#include "base/scope_exit.h"
#include "base/text.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/linux/descriptor.h"
#include "platform/linux/spawn.h"
#include "platform/linux/system_error.h"

namespace orvel {
namespace {

// As shells report it: a child ended by SIGKILL (9) gives 137.
constexpr int SIGNAL_EXIT_BASE = 128;
constexpr int UNKNOWN_EXIT_CODE = -1;

// A pipe, and the last bytes that came through it.
class Capture {
 public:
  explicit Capture(size_t limit) : limit_(limit) {
    int ends[2];
    system_call([&] { return pipe2(ends, O_CLOEXEC); });
    reading_ = Descriptor(ends[0]);
    writing_ = Descriptor(ends[1]);
    system_call([&] { return fcntl(reading_.get(), F_SETFL, O_NONBLOCK); });
    // As large as the pipe itself, so that one read can empty it.
    buffer_.resize(system_call([&] { return fcntl(reading_.get(), F_GETPIPE_SZ); }));
  }

  // Stays open on our side too, so the pipe never reports its end: the child's own end is what counts.
  int writing_end() const { return writing_.get(); }
  pollfd watch() const { return {.fd = reading_.get(), .events = POLLIN}; }

  // Takes all that the pipe holds now.
  void collect() {
    const auto count = read(reading_.get(), buffer_.data(), buffer_.size());
    if (count > 0) text_.append(buffer_.data(), count);
    // Trimming only at about twice the limit saves moving the text on each read. With a limit of
    // 100, 201 bytes stay and 202 are cut to the last 100. Halving the size avoids overflow for a
    // huge limit.
    if (text_.size() / 2 > limit_) keep_tail();
  }

  std::string finish() {
    keep_tail();
    return std::move(text_);
  }

 private:
  void keep_tail() { text_.erase(0, text_.size() - std::min(text_.size(), limit_)); }

  size_t limit_;
  Descriptor reading_;
  Descriptor writing_;
  std::vector<char> buffer_;
  std::string text_;
};

}  // namespace

struct Process::State {
  pid_t id = 0;
  // Held while reaping and while signalling, since a reaped id may already be another process's.
  std::mutex mutex;
  std::optional<int> exit_code;
  PollableFlag ended;

  void reap_when_ended() {
    siginfo_t end{};
    // WNOWAIT leaves the child unreaped, so its id cannot be reused before the lock is held.
    const bool known = attempt([&] { system_call([&] { return waitid(P_PID, id, &end, WEXITED | WNOWAIT); }); });
    const std::scoped_lock lock(mutex);
    waitpid(id, nullptr, WNOHANG);
    const int code = end.si_code == CLD_EXITED ? end.si_status : SIGNAL_EXIT_BASE + end.si_status;
    exit_code = known ? code : UNKNOWN_EXIT_CODE;
    // Raised after the code is stored, because `wait` reads `exit_code` without checking that it
    // is there.
    ended.raise();
  }
};

Process::Process(const ProcessCommand& command, int output, int errors) : state_(std::make_shared<State>()) {
  state_->id = spawn_child(command, output, errors);
  // Detached, so that a child that nobody waits for neither stays a zombie nor holds up the launcher's end.
  std::thread(&State::reap_when_ended, state_).detach();
}

Process Process::spawn(const ProcessCommand& command, OutputFiles files) {
  const auto handle_of = [](const File* file) { return file ? file->handle() : DISCARDED_OUTPUT; };
  return {command, handle_of(files.output), handle_of(files.errors)};
}

uint32_t Process::id() const {
  return state_->id;
}

std::optional<int> Process::exit_code() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->exit_code;
}

int Process::wait(const Deadline& deadline) const {
  wait_for_event(state_->ended.get(), POLLIN, deadline);
  return *exit_code();
}

int Process::wait_or_kill(const Deadline& deadline) const {
  // If the wait fails, the child is killed on the way out; after a normal end, `kill` finds the
  // exit code and does nothing.
  const ScopeExit kill_if_running([&] { attempt([&] { kill(); }); });
  return wait(deadline);
}

void Process::kill(KillScope scope) const {
  {
    const std::scoped_lock lock(state_->mutex);
    if (state_->exit_code) return;
    // `killpg` takes the id for a process group's, so this relies on the child leading its own
    // group.
    const auto send_signal = scope == KillScope::with_children ? ::killpg : ::kill;
    system_call([&] { return send_signal(state_->id, SIGKILL); });
  }
  // Outside the lock, which the reaping thread needs to record the end; holding it here would
  // deadlock.
  wait();
}

ProcessResult run_process(const ProcessCommand& command, const Deadline& deadline, size_t capture_limit) {
  Capture output(capture_limit);
  Capture errors(capture_limit);
  const Process process(command, output.writing_end(), errors.writing_end());
  const ScopeExit kill_if_running([&] { attempt([&] { process.kill(); }); });

  std::array watched{pollfd{.fd = process.state_->ended.get(), .events = POLLIN}, output.watch(), errors.watch()};
  while (true) {
    wait_for_events(watched, deadline);
    // Collecting before looking at `ended` loses nothing: once the child's end has been seen, all
    // it wrote is already in the pipe.
    output.collect();
    errors.collect();
    if (watched.front().revents != 0) return {*process.exit_code(), output.finish(), errors.finish()};
    // A program that never stops writing never lets the wait run out.
    deadline.check();
  }
}

ProcessCommand shell_command(std::string line, Path folder) {
  // The "--" keeps a line that starts with a dash from being read as an option.
  return {.program = "/bin/sh", .arguments = {"-c", "--", std::move(line)}, .folder = std::move(folder)};
}

std::optional<Path> find_on_path(std::string_view name) {
  if (name.empty() || contains(name, "/")) return std::nullopt;
  const auto folders = environment_variable("PATH").value_or("");
  for (const Path folder : split(folders, ':')) {
    // Relative and empty entries are skipped, so the current folder does not decide which program
    // is found.
    if (folder.is_absolute() && is_executable_file(folder / name)) return folder / name;
  }
  return std::nullopt;
}

uint32_t own_process_id() {
  return getpid();
}

}  // namespace orvel
