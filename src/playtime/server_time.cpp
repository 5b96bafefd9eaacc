/*
 * Turns presence lines into time per server. A line is parsed into a report, the report yields a
 * normalized key, and a change of key closes the open stay and starts the next.
 */
#include "playtime/server_time.h"

#include "base/json_record.h"
#include "base/text.h"
#include "base/unicode.h"
#include "logs/log_tags.h"
#include "servers/server_address.h"

namespace orvel {
namespace {

constexpr uint64_t MIN_VISIT_MS = 1000;

}  // namespace

std::optional<std::string> normalize_server_key(std::string_view address) {
  const auto trimmed = trim(address);
  if (!parse_server_address(trimmed)) return std::nullopt;
  return ascii_lower(trimmed);
}

std::optional<std::string> PresenceReport::server_key() const {
  if (screen != "multiplayer" || !server) return std::nullopt;
  return normalize_server_key(*server);
}

std::optional<PresenceReport> parse_presence_line(const ConsoleLine& line) {
  const auto payload = extract_log_tag(line, PRESENCE_TAG);
  if (!payload) return std::nullopt;
  return attempt([&] { return parse_record<PresenceReport>(*payload); });
}

void track_server_time(ServerTimeTracker& tracker, const std::optional<std::string>& key, uint64_t now) {
  // Repeated reports of the same server must not restart the stay.
  if (key == tracker.current) return;
  // A stay from 5000 to 5999 is dropped; one until 6000 adds 1000 ms and one visit.
  if (tracker.current && now >= tracker.start + MIN_VISIT_MS) {
    auto& total = tracker.totals[*tracker.current];
    total.ms += now - tracker.start;
    ++total.visits;
  }
  tracker.current = key;
  tracker.start = now;
}

}  // namespace orvel
