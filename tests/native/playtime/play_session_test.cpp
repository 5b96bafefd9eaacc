/*
 * Feeds made-up game logs and run times to record_play_session and checks the stored playtime
 * figures and the recap it returns. The log supplies two kinds of line, reports of the current
 * server and a session summary, while the ServerTimeTracker supplies the time on each server. The
 * figures add up in one file, so a second play within a test builds on the first. The clock stands
 * at NOW, which fixes dates and timestamps.
 */
#include "playtime/play_session.h"

#include "base/text.h"
#include "settings/folders.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using namespace testing;

// 10 March 2026 at 10:30 UTC, when nearly every time zone has that date.
constexpr int64_t NOW = 1'773'138'600'000;

std::string on_server(std::string_view address, std::string_view screen = "multiplayer") {
  return "[OrvelPresence] " + Json{{"screen", screen}, {"server", address}}.dump();
}

std::string summary_line(const SessionSummary& summary) {
  return "[UlmarSession] " + json_text(summary);
}

class PlaySession : public AppTest {
 protected:
  PlaySession() { clock.set_unix_ms(NOW); }

  std::optional<SessionRecap> play(Duration run_time, const std::vector<std::string>& lines = {},
                                   ServerTimeTracker tracker = {}) {
    // The lines are joined with Windows line ends, so the reader must cope with a carriage return
    // after the JSON.
    put_file(home / "output.log", join(lines, "\r\n"));
    return record_play_session(app, lock, {"1.21", run_time, home / "output.log", std::move(tracker)});
  }

  void store(const PlayStats& stats) { write_play_stats(playtime_file_path(app), stats); }

  std::vector<std::string> recent() {
    std::vector<std::string> addresses;
    for (const auto& server : playtime_stats(app).recent)
      addresses.push_back(server.address);
    return addresses;
  }

  PlaytimeLock lock;
};

TEST_F(PlaySession, AShortRunCountsOnlyForItsServers) {
  play(19'999ms);
  EXPECT_FALSE(path_exists(playtime_file_path(app)));
  // Ten seconds are too short to count as a session, which takes 20, but the server still enters
  // the recent list.
  play(10s, {on_server("a.net")});
  EXPECT_THAT(recent(), ElementsAre("a.net"));
  EXPECT_EQ(playtime_stats(app).sessions, 0);
  play(20s);
  EXPECT_EQ(playtime_stats(app).sessions, 1);
}

TEST_F(PlaySession, ASessionIsAddedToThePreviousBuildsFigures) {
  const std::string previous = R"({"totalMs":5,"bests":null,"unknown":1,"byDay":{"2026-01-08":1,"2026-01-09":2}})";
  put_file(shared_data_dir(app) / "playtime.json", previous);
  const SessionSummary summary{
      .ms = 60'000, .hits = 300, .best_combo = 4, .max_cps = 12, .min_fps = 0, .servers = {" A.net ", "no address"}};
  // The tracker has been on a.net since 10'000, so a run of 70'000 gives that server 60'000. The
  // total grows from 5 to 70'005 by the run time, whereas the best session takes the summary's
  // 60'000.
  play(70s, {summary_line(summary)}, {.current = "a.net", .start = 10'000});

  EXPECT_EQ(json_text(playtime_stats(app)),
            R"({"totalMs":70005,"sessions":1,"byVersion":{"1.21":70000},"lastPlayed":1773138600000,"longestMs":70000,)"
            R"("recent":[{"address":"a.net","version":"1.21","at":1773138600000}],)"
            R"("byDay":{"2026-01-09":2,"2026-03-10":70000},"byServer":{"a.net":60000},"serverSessions":{"a.net":1},)"
            R"("bests":{"cps":12,"combo":4,"hits":300,"sessionMs":60000},"history":[{"ms":60000,"hits":300,)"
            R"("bestCombo":4,"maxCps":12,"minFps":0,"blocks":0,"servers":["a.net"],"version":"1.21",)"
            R"("at":1773138600000}]})");
  EXPECT_EQ(bests_jvm_value(app), "cps:12,combo:4,hits:300");
  // The earlier file is only a source: the new figures go to another file and this one keeps its
  // bytes.
  EXPECT_EQ(read_file(shared_data_dir(app) / "playtime.json"), previous);
}

TEST_F(PlaySession, ADamagedFileIsReportedAndKept) {
  // A valid earlier file is present, so a damaged current one must fail and not quietly fall back
  // to it.
  put_file(shared_data_dir(app) / "playtime.json", "{}");
  for (const auto* damaged : {"{", R"({"totalMs":-1})", R"({"history":[{"version":"a","at":1}]})"}) {
    put_file(playtime_file_path(app), damaged);
    EXPECT_FAILS(play(1min), StartsWith("Could not parse playtime history: "));
    EXPECT_EQ(read_file(playtime_file_path(app)), damaged);
    EXPECT_EQ(bests_jvm_value(app), std::nullopt);
  }
}

TEST_F(PlaySession, TheLastBelievableSummaryMakesTheRecap) {
  // A summary may exceed the run time by up to 5 seconds: of a 60'000 run, 65'000 is believed and
  // 65'001 is not. The last line has another prefix and is passed over.
  const auto recap = play(60s, {summary_line({.ms = 61'000}), summary_line({.ms = 65'000}),
                                summary_line({.ms = 65'001}), "[OrvelSession] {}"});
  EXPECT_EQ(recap.value().session.ms, 65'000);
  // Below one minute a summary gives no recap.
  EXPECT_FALSE(play(60s, {summary_line({.ms = 59'999})}));
}

TEST_F(PlaySession, OnlyABeatenBestIsAnImprovement) {
  // The first session has no earlier best to beat, so nothing is called improved.
  EXPECT_THAT(play(1h, {summary_line({.ms = 60'000, .hits = 9, .best_combo = 3})}).value().improved, IsEmpty());
  const auto second = play(1h, {summary_line({.ms = 70'000, .hits = 9, .best_combo = 4, .max_cps = 45})}).value();
  EXPECT_THAT(second.improved, ElementsAre("cps", "combo", "session"));
  // The best click rate is capped at 30 while the history keeps the reported 45. That is why the
  // later 50 is no improvement: capped, it only equals the best.
  EXPECT_EQ(second.bests.cps, 30);
  EXPECT_EQ(playtime_stats(app).history.front().summary.max_cps, 45);
  EXPECT_THAT(play(1h, {summary_line({.ms = 60'000, .hits = 10, .max_cps = 50})}).value().improved,
              ElementsAre("hits"));
}

TEST_F(PlaySession, RecentServersAreTheSixNewest) {
  store({.recent = {{.address = "A"}, {.address = "old"}, {.address = "oldest"}}});
  // The summary's servers rank behind those in the log, and later mentions go first: c, a, b from
  // the log, then e and d, then the stored ones. Stored A is the same server as a, and oldest
  // would be seventh. The title screen, the space and the signed port rule out the other three.
  play(1min, {on_server("a"), on_server("b"), on_server(" A "), on_server("menu", "title"), on_server("bad host"),
              on_server("c:25566"), on_server("f:+25566"), summary_line({.servers = {"d", "b", "e"}})});
  EXPECT_THAT(recent(), ElementsAre("c:25566", "a", "b", "e", "d", "old"));
}

TEST_F(PlaySession, TheFileStaysBounded) {
  // One below the maximum, so adding a minute must stop at the maximum and not wrap round to a
  // small number.
  PlayStats full{.total_ms = UINT64_MAX - 1, .history = std::vector<HistoryEntry>(10)};
  for (int server = 10; server < 70; ++server)
    full.by_server[std::to_string(server)] = full.server_sessions[std::to_string(server)] = 1000;
  store(full);
  play(1min, {summary_line({.ms = 60'000})}, {.current = "new"});

  const auto stats = playtime_stats(app);
  // The 60 stored servers have 1000 each. The new one has a single visit, yet it stays and 69 has
  // to make room.
  for (const auto& totals : {stats.by_server, stats.server_sessions})
    EXPECT_THAT(totals, AllOf(SizeIs(60), Contains(Key("new")), Not(Contains(Key("69")))));
  EXPECT_THAT(stats.history, SizeIs(10));
  EXPECT_EQ(stats.total_ms, UINT64_MAX);
}

TEST_F(PlaySession, GamesThatEndTogetherAreAllCounted) {
  // Each call reads, changes and writes the same file, so without the shared lock some of the
  // eight sessions would be lost.
  parallel_for(8, 8, [&](size_t) { record_play_session(app, lock, {.version = "1.21", .run_time = 1min}); });
  EXPECT_EQ(playtime_stats(app).sessions, 8);
}

TEST(ServerTime, AStayOfASecondOrMoreIsAVisit) {
  ServerTimeTracker tracker;
  // The first stay on a lasts from 10'000 to 20'000 and the second exactly 1'000, which makes
  // 11'000 in two visits. The stay on b is 999 and does not count, and c is still open.
  const std::pair<std::optional<std::string>, uint64_t> reports[] = {
      {"a", 10'000}, {"a", 15'000}, {std::nullopt, 20'000}, {"b", 20'500}, {"a", 21'499}, {"c", 22'499}};
  for (const auto& [key, now] : reports)
    track_server_time(tracker, key, now);
  EXPECT_THAT(tracker.totals, ElementsAre(Pair("a", FieldsAre(11'000, 2))));
}

}  // namespace
}  // namespace orvel
