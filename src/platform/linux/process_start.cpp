// When a process began, from what the kernel shows of it.
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <limits>
#include <sstream>

#include "base/text.h"
#include "base/unicode.h"
#include "platform/process.h"

namespace orvel {
namespace {

constexpr int64_t NS_PER_SECOND = 1'000'000'000;
// The field of `/proc/{id}/stat` that holds the start, counted after the parenthesised command name.
constexpr size_t START_FIELD_AFTER_NAME = 19;

std::optional<std::string> read_proc_file(const std::string& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

int64_t clock_ns(clockid_t clock) {
  timespec now{};
  ::clock_gettime(clock, &now);
  return int64_t{now.tv_sec} * NS_PER_SECOND + now.tv_nsec;
}

// Clock ticks from the system's start to the process's.
std::optional<int64_t> start_ticks(uint32_t id) {
  const auto text = read_proc_file(fmt::format("/proc/{}/stat", id));
  // The name may hold spaces and parentheses of its own.
  const auto after_name = text ? rsplit_once(*text, ")") : std::nullopt;
  if (!after_name) return std::nullopt;
  const auto fields = split(trim(after_name->second), ' ');
  if (fields.size() <= START_FIELD_AFTER_NAME) return std::nullopt;
  return parse_number<int64_t>(fields[START_FIELD_AFTER_NAME]);
}

}  // namespace

std::optional<int64_t> process_started_ns(uint32_t id) {
  if (id == 0 || id > uint32_t{std::numeric_limits<pid_t>::max()}) return std::nullopt;
  // Another user's process exists too, though it may not be signalled.
  if (::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH) return std::nullopt;
  const auto ticks = start_ticks(id);
  const auto ticks_per_second = sysconf(_SC_CLK_TCK);
  if (!ticks || ticks_per_second <= 0) return std::numeric_limits<int64_t>::min();
  // The start counts from the system's start. The boot time in /proc/stat is cut to whole seconds, which would let a
  // process seem up to a second older than it is; how long ago it started, against the clock that counts from the
  // system's start, is exact to a tick.
  const auto age_ns = clock_ns(CLOCK_BOOTTIME) - *ticks * (NS_PER_SECOND / ticks_per_second);
  return clock_ns(CLOCK_REALTIME) - age_ns;
}

}  // namespace orvel
