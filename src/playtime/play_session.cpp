/*
 * Folds one finished game into the stored play statistics. The output log is read before the lock
 * is taken; the statistics are then read, changed in memory and written back under it. Run totals,
 * server time, recent servers and the client's summary each have their own condition, so a run can
 * add to one and not to another.
 */
#include "playtime/play_session.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "base/calendar.h"
#include "base/text.h"
#include "playtime/session_log.h"

namespace orvel {
namespace {

constexpr uint64_t MIN_COUNTED_MS = 20'000;
constexpr uint64_t MIN_SUMMARISED_MS = 60'000;
constexpr uint32_t MAX_BEST_CPS = 30;
constexpr size_t KEPT_SERVERS = 60;
constexpr size_t KEPT_HISTORY = 10;
constexpr std::chrono::days KEPT_DAYS{60};

// A stored total can be any number, so it stops at the largest instead of wrapping around.
void add_to(uint64_t& total, uint64_t amount) {
  // With 5 left below the largest value, an amount of 8 adds 5.
  total += std::min(amount, std::numeric_limits<uint64_t>::max() - total);
}

template <typename Item>
void put_first(std::vector<Item>& list, Item item, size_t limit) {
  list.insert(list.begin(), std::move(item));
  if (list.size() > limit) list.resize(limit);
}

void drop_least_played_servers(PlayStats& stats) {
  using Ranked = std::pair<std::string, uint64_t>;
  // A copy, because the loop below erases from the map. Servers with equal time stay in key order,
  // so the later key is dropped first.
  std::vector<Ranked> ranking(stats.by_server.begin(), stats.by_server.end());
  std::ranges::stable_sort(ranking, std::greater(), &Ranked::second);
  for (const auto& [key, ms] : ranking | std::views::drop(KEPT_SERVERS)) {
    stats.by_server.erase(key);
    stats.server_sessions.erase(key);
  }
}

void add_server_time(PlayStats& stats, const ServerTimeTracker& tracker) {
  for (const auto& [key, time] : tracker.totals) {
    add_to(stats.by_server[key], time.ms);
    add_to(stats.server_sessions[key], time.visits);
  }
  drop_least_played_servers(stats);
}

void add_to_today(PlayStats::Totals& by_day, uint64_t run_ms, int64_t now) {
  const auto today = local_time(now).date;
  // Dates in this form sort as text in calendar order. On 2026-03-09 everything before 2026-01-08
  // goes, and that day itself stays. The whole run then counts for the day it is recorded, even if
  // it began before midnight.
  by_day.erase(by_day.begin(), by_day.lower_bound(date_text(today - KEPT_DAYS)));
  add_to(by_day[date_text(today)], run_ms);
}

void count_session(PlayStats& stats, const std::string& version, uint64_t run_ms, int64_t now) {
  add_to(stats.total_ms, run_ms);
  add_to(stats.sessions, 1);
  add_to(stats.by_version[version], run_ms);
  add_to_today(stats.by_day, run_ms, now);
  // A system clock that was set back must not move this to an earlier moment.
  stats.last_played = std::max(stats.last_played, now);
  stats.longest_ms = std::max(stats.longest_ms, run_ms);
}

void add_recent_server(std::vector<RecentServer>& recent, RecentServer server) {
  // Removing the known entry first moves a server to the front instead of listing it twice,
  // whatever the case of its letters.
  std::erase_if(recent, [&](const RecentServer& known) { return equals_ignore_case(known.address, server.address); });
  put_first(recent, std::move(server), MAX_RECENT_SERVERS);
}

Bests raised_bests(const Bests& before, const SessionSummary& session) {
  // A reported 45 counts as 30. The cap applies to the session alone, so a higher stored best
  // stays.
  return {.cps = std::max(before.cps, std::min(session.max_cps, MAX_BEST_CPS)),
          .combo = std::max(before.combo, session.best_combo),
          .hits = std::max(before.hits, session.hits),
          .session_ms = std::max(before.session_ms, session.ms)};
}

std::vector<std::string> improvements(const Bests& before, const Bests& after) {
  // With nothing to beat, nothing is a record.
  if (before.cps == 0 && before.combo == 0 && before.hits == 0) return {};
  std::vector<std::string> improved;
  if (after.cps > before.cps) improved.emplace_back("cps");
  if (after.combo > before.combo) improved.emplace_back("combo");
  if (after.hits > before.hits) improved.emplace_back("hits");
  if (after.session_ms > before.session_ms) improved.emplace_back("session");
  return improved;
}

SessionRecap add_summary(PlayStats& stats, const HistoryEntry& entry) {
  // Taken before `stats.bests` is overwritten, as the comparison needs the old values. The first
  // summarised session starts from zeros: it sets the bests but improves none.
  const auto before = stats.bests.value_or(Bests());
  const auto after = raised_bests(before, entry.summary);
  stats.bests = after;
  put_first(stats.history, entry, KEPT_HISTORY);
  return {.session = entry.summary, .version = entry.version, .bests = after, .improved = improvements(before, after)};
}

}  // namespace

std::optional<SessionRecap> record_play_session(const AppHandle& app, PlaytimeLock& lock, FinishedGame game) {
  const auto run_ms = static_cast<uint64_t>(game.run_time.count());
  const auto log = game.output_log ? read_session_log(*game.output_log, run_ms) : SessionLog();
  // Closes the stay that was still open when the game ended. Totals grow only when the key
  // changes, so without this the last server's time would be lost.
  track_server_time(game.server_time, std::nullopt, run_ms);
  const bool counts = run_ms >= MIN_COUNTED_MS;
  // A shorter run goes on if a server was visited: 15 seconds with 8 on a server add 8 to that
  // server and nothing to the total.
  if (!counts && game.server_time.totals.empty() && log.servers.empty()) return std::nullopt;

  const std::lock_guard held(lock);
  auto stats = playtime_stats(app);
  const auto now = app.clock.unix_ms();
  add_server_time(stats, game.server_time);
  if (counts) count_session(stats, game.version, run_ms, now);
  // The log lists the newest server first and each call puts its server in front, so the oldest
  // must go first to keep that order.
  for (const auto& key : log.servers | std::views::reverse)
    add_recent_server(stats.recent, {key, game.version, now});
  std::optional<SessionRecap> recap;
  if (log.summary && log.summary->ms >= MIN_SUMMARISED_MS)
    recap = add_summary(stats, {*log.summary, game.version, now});
  write_play_stats(playtime_file_path(app), stats);
  return recap;
}

}  // namespace orvel
