/*
 * Starts real shells and small programs and checks the output, errors, exit code or failure text
 * that come back. run_process gathers both streams to the end, while Process::spawn returns a
 * handle through which the child is waited for or killed. Where a test needs a child to reach some
 * state, it polls for that state instead of sleeping for a guessed time.
 */
#include "platform/process.h"

#include <stdlib.h>

#include "base/text.h"
#include "platform/file_system.h"
#include "platform/time_zone.h"
#include "support/test_app.h"

namespace orvel {
namespace {

TEST(Process, GetsItsArgumentsEnvironmentAndFolder) {
  const TempDir folder;
  // After -c and its script, sh takes the next argument as $0, so the text full of shell
  // characters arrives as $1.
  const auto result = run_process({.program = "sh",
                                   .arguments = {"-c", "echo \"$1|$HOME\"; cat; pwd >&2; exit 3", "sh", "a b; $(c)"},
                                   .environment = {{"HOME", "elsewhere"}},
                                   .folder = folder.path()});
  EXPECT_EQ(result.output, "a b; $(c)|elsewhere\n");
  EXPECT_EQ(result.errors, canonical_path(folder.path()).string() + "\n");
  EXPECT_EQ(result.exit_code, 3);
}

TEST(Process, ReportsAFailedStartAndADeathBySignal) {
  const TempDir folder;
  put_file(folder / "script", "#!/bin/sh\nkill -TERM $$");
  EXPECT_FAILS(Process::spawn({folder / "missing"}), "No such file or directory");
  EXPECT_FAILS(Process::spawn({folder / "script"}), "Permission denied");
  // The explicit length 3 keeps the bytes from the NUL on, which a plain literal would lose.
  EXPECT_FAILS(Process::spawn({"true", {std::string("a\0b", 3)}}), "the command holds a NUL byte");
  make_executable(folder / "script");
  // A death by signal is reported as 128 plus the signal's number, here 143 for SIGTERM.
  EXPECT_EQ(Process::spawn({folder / "script"}).wait(), 128 + 15);
}

TEST(Process, ChildrenGetThePlayersTimeZoneButNotThePinnedOne) {
  const auto child_zone = [] { return run_process(shell_command("echo \"${TZ-unset}\"")).output; };
  setenv("TZ", "Europe/Paris", 1);
  pin_time_zone();
  EXPECT_EQ(child_zone(), "Europe/Paris\n");

  unsetenv("TZ");
  // Pinning puts a zone into this process's own TZ, yet the child below must still find it unset.
  pin_time_zone();
  const auto link = attempt([] { return read_link("/etc/localtime").string(); });
  if (link && link->starts_with("/usr/share/zoneinfo/") && getenv("TZDIR") == nullptr) {
    const char* pinned = getenv("TZ");
    ASSERT_NE(pinned, nullptr);
    EXPECT_TRUE(link->ends_with(fmt::format("/zoneinfo/{}", pinned)));
  }
  EXPECT_EQ(child_zone(), "unset\n");
}

TEST(Process, KeepsTheEndOfLongOutputOnBothStreams) {
  // The limit of 7 bytes for each stream is just the last line: six digits and a newline.
  const auto result = run_process(shell_command("seq 100000 >&2; seq 200000"), Deadline(), 7);
  EXPECT_EQ(result.output, "200000\n");
  EXPECT_EQ(result.errors, "100000\n");
}

TEST(Process, EndlessOutputDoesNotOutlastTheDeadline) {
  const SystemClock clock;
  EXPECT_FAILS(run_process({"yes"}, Deadline(clock, 1ms)), "the operation timed out");
}

// A killed process can linger as a zombie, state Z behind the bracket that closes its name, until
// a parent collects it. That counts as ended.
bool is_running(std::string_view id) {
  const auto status = attempt([&] { return read_file(fmt::format("/proc/{}/stat", id)); });
  return status && !contains(*status, ") Z ");
}

TEST(Process, AStoppedWaitLeavesItRunningAndKillTakesItsChildrenToo) {
  const TempDir folder;
  const auto log = File::create(folder / "log");
  // The shell logs the id of its background sleep and then waits, which gives the test a
  // grandchild to look for after the kill.
  const auto shell = Process::spawn(shell_command("sleep 600 & printf $!; wait"), {.output = &log});
  while (log.size() == 0)
    std::this_thread::yield();

  std::stop_source stop;
  stop.request_stop();
  EXPECT_FAILS(shell.wait(Deadline(stop.get_token())), "the operation was cancelled");
  EXPECT_EQ(shell.exit_code(), std::nullopt);

  // With the stop already requested this wait fails too, but it kills before it returns: SIGKILL
  // is 9, so the code is 137.
  EXPECT_FAILS(shell.wait_or_kill(Deadline(stop.get_token())), "the operation was cancelled");
  EXPECT_EQ(shell.exit_code(), 128 + 9);
  while (is_running(read_file(folder / "log")))
    std::this_thread::yield();
}

TEST(Process, FindsProgramsOnThePath) {
  EXPECT_EQ(find_on_path("sh").value().filename(), "sh");
  EXPECT_FALSE(find_on_path("no-such-program"));
  EXPECT_FALSE(find_on_path("/bin/sh"));
}

// To within a tick and the lag of the clock that stamps files, so that a process that took a killed one's id a moment
// later is not taken for the one that wrote what it left.
TEST(Process, TellsWhenARunningProcessBegan) {
  const auto now_ns = [] { return std::chrono::system_clock::now().time_since_epoch() / std::chrono::nanoseconds(1); };
  constexpr int64_t TICKS = 20'000'000;
  const auto before = now_ns();
  const auto child = Process::spawn({"sleep", {"30"}});
  const auto after = now_ns();
  const auto started = process_started_ns(child.id());
  ASSERT_TRUE(started);
  EXPECT_GE(*started, before - TICKS);
  EXPECT_LE(*started, after + TICKS);
  EXPECT_LT(*process_started_ns(own_process_id()), before);

  child.kill();
  EXPECT_FALSE(process_started_ns(child.id()));
  EXPECT_FALSE(process_started_ns(0));
}

}  // namespace
}  // namespace orvel
