/*
 * Gathers from the end of a game's output the servers visited and the client's summary. Presence
 * lines build the server list, newest first, and the summary's own servers only fill the room that
 * is left.
 */
#include "playtime/session_log.h"

#include <ranges>

#include "base/text.h"
#include "logs/log_files.h"
#include "logs/log_tags.h"
#include "playtime/server_time.h"

namespace orvel {
namespace {

constexpr uint64_t MAX_READ_BYTES = 2 << 20;
// The client's clock and the launcher's do not start and stop at quite the same moments.
constexpr uint64_t SUMMARY_TOLERANCE_MS = 5000;
constexpr size_t MAX_SUMMARY_SERVERS = 64;

void note_visit(std::vector<std::string>& servers, const std::string& key) {
  // A server visited again moves to the front: from a, b a visit to b makes b, a.
  std::erase(servers, key);
  servers.insert(servers.begin(), key);
  if (servers.size() > MAX_RECENT_SERVERS) servers.pop_back();
}

void add_unreported(std::vector<std::string>& servers, const std::vector<std::string>& oldest_first) {
  // Walks from the newest so that the oldest are left out when room runs short. With c known, the
  // list a, b, c gives c, b, a.
  for (const auto& key : oldest_first | std::views::reverse) {
    if (servers.size() < MAX_RECENT_SERVERS && !is_one_of(key, servers)) servers.push_back(key);
  }
}

std::vector<std::string> server_keys(const std::vector<std::string>& addresses) {
  std::vector<std::string> keys;
  for (const auto& address : addresses) {
    const auto key = normalize_server_key(address);
    if (key && keys.size() < MAX_SUMMARY_SERVERS) keys.push_back(*key);
  }
  return keys;
}

std::optional<SessionSummary> parse_summary_line(const ConsoleLine& line, uint64_t run_ms) {
  const auto payload = extract_log_tag(line, SESSION_TAG);
  if (!payload) return std::nullopt;
  auto summary = attempt([&] { return parse_record<SessionSummary>(*payload); });
  // For a run of 60000 ms, a summary of 65000 is taken and one of 65001 is refused.
  if (!summary || summary->ms > run_ms + SUMMARY_TOLERANCE_MS) return std::nullopt;
  summary->servers = server_keys(summary->servers);
  return summary;
}

}  // namespace

SessionLog read_session_log(const Path& output_log, uint64_t run_ms) {
  SessionLog log;
  const auto take_line = [&](const ConsoleLine& line) {
    if (!line.begins_message) return;
    if (const auto report = parse_presence_line(line)) {
      if (const auto key = report->server_key()) note_visit(log.servers, *key);
    } else if (auto summary = parse_summary_line(line, run_ms)) {
      // A later valid summary replaces an earlier one.
      log.summary = std::move(summary);
    }
  };
  log_failure("Could not read Orvel session telemetry",
              [&] { read_last_console_lines(output_log, MAX_READ_BYTES, take_line); });
  // Waits until all lines are read, so that servers from presence lines come first.
  if (log.summary) add_unreported(log.servers, log.summary->servers);
  return log;
}

}  // namespace orvel
