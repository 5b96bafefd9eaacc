#include "logs/game_logs.h"

#include "base/text.h"
#include "logs/log_files.h"
#include "settings/folders.h"
#include "support/test_app.h"

namespace orvel {
namespace {

namespace fs = std::filesystem;

std::string numbered_lines(int first, int last, std::string_view line_break = "\n") {
  return fmt::format("{}", fmt::join(std::views::iota(first, last + 1), line_break));
}

class GameLogs : public AppTest {
 protected:
  Path logs(std::string_view version) const { return game_dir(app) / "instances" / version / "logs"; }

  void put_log(std::string_view version, std::string_view name, std::string_view text, int64_t modified_ms = 1000) {
    put_file(logs(version) / name, text);
    const std::chrono::sys_time<Duration> modified{Duration(modified_ms)};
    fs::last_write_time(logs(version) / name, std::chrono::file_clock::from_sys(modified));
  }

  RecentGameLog recent;
};

TEST_F(GameLogs, TheTailHasAClampedNumberOfLinesOfTheNewestFile) {
  put_log("1.21", "latest.log", "older");
  put_log("1.21", "launcher-output.log", numbered_lines(1, 3000, "\r\n") + "\r\n", 2000);
  const std::pair<std::optional<uint32_t>, int> counts[] = {{{}, 400}, {0, 400}, {1, 50}, {120, 120}, {5000, 2000}};
  for (const auto& [asked, given] : counts) {
    const auto tail = tail_log(app, "1.21", asked);
    EXPECT_EQ(tail.text, numbered_lines(3001 - given, 3000));
    EXPECT_EQ(tail.at, 2000);
  }
  EXPECT_EQ(json_text(tail_log(app, "1.8.9", {})), R"({"text":"","at":0})");
}

TEST_F(GameLogs, ALineThatTheSizeLimitCutsIsDropped) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"ab\ncd\n", "ab\ncd\n"}, {"xab\ncd\n", "cd\n"}, {"no line feed", ""}, {"a\xff", "a\uFFFD"}};
  for (const auto& [content, lines] : cases) {
    put_file(home / "log", content);
    EXPECT_EQ(read_last_lines(home / "log", 6), lines);
  }
}

TEST_F(GameLogs, NothingOutsideTheProfileIsRead) {
  put_file(home / "private/latest.log", "private");
  create_folders(logs("linked-folder").parent_path());
  fs::create_symlink(home / "private", logs("linked-folder"));
  create_folders(logs("linked-file"));
  fs::create_symlink(home / "private/latest.log", logs("linked-file") / "latest.log");

  EXPECT_FAILS(tail_log(app, "linked-folder", {}), "This log folder is outside the Minecraft profile.");
  EXPECT_EQ(tail_log(app, "linked-file", {}).text, "");
  EXPECT_FAILS(tail_log(app, "../private", {}), "Choose a valid Minecraft version.");
  EXPECT_FAILS(open_game_logs(app, "../private"), "Choose a valid Minecraft version.");
  EXPECT_THAT(log_versions(app), testing::IsEmpty());
}

TEST_F(GameLogs, ProfilesAreListedNewestFirstThenByName) {
  EXPECT_THAT(log_versions(app), testing::IsEmpty());
  put_log("b", "latest.log", "x");
  put_log("a", "latest.log", "x");
  put_log("c", "latest.log", "x", 2000);
  put_log("empty", "latest.log", "");
  put_log("other", "debug.log", "x");
  put_file(game_dir(app) / "instances/a-file");
  EXPECT_EQ(json_text(log_versions(app)),
            R"([{"version":"c","at":2000},{"version":"a","at":1000},{"version":"b","at":1000}])");
}

TEST_F(GameLogs, AnExitKeepsOneLogAndACrashThree) {
  put_log("1.21", "latest.log", "token=abc");
  put_log("1.21", STDERR_LOG_NAME, (app.folders.home / "mods").string());
  put_log("1.21", STDOUT_LOG_NAME, "left out");
  put_log("1.21", "launcher-output.log", numbered_lines(1, 100), 2000);

  EXPECT_EQ(record_recent_game_log(app, recent, "1.21", false), numbered_lines(21, 100));
  record_recent_game_log(app, recent, "1.21", true);
  EXPECT_EQ(recent.text(),
            fmt::format("--- launcher-output.log ---\n{}\n--- latest.log ---\ntoken=<hidden>\n--- {} ---\n~/mods",
                        numbered_lines(21, 100), STDERR_LOG_NAME));
  record_recent_game_log(app, recent, "..", true);
  EXPECT_EQ(recent.text(), "");
}

TEST_F(GameLogs, AnXmlConsoleReadsAsTheGameLogFileShowsIt) {
  setenv("TZ", "UTC0", 1);
  tzset();
  const auto event = [](std::string_view message, std::string_view throwable = "") {
    return fmt::format(
        "<log4j:Event logger=\"a\" timestamp=\"0\" level=\"INFO\" thread=\"main\">\n"
        "  <log4j:Message><![CDATA[{}]]></log4j:Message>{}\n</log4j:Event>\n",
        message, throwable.empty() ? "" : fmt::format("<log4j:Throwable><![CDATA[{}]]></log4j:Throwable>", throwable));
  };
  // Longer than the tail that is read, which then starts inside an event.
  std::string console;
  for (int index = 0; index < 60; ++index)
    console += event(std::string(10'000, 'x'));
  put_log("1.21", STDOUT_LOG_NAME,
          console + event("Stopping!", "java.lang.IllegalStateException: gone\n\tat a.b(c)\n"));

  const auto tail = tail_log(app, "1.21", {});
  const auto lines = split_lines(tail.text);
  unsetenv("TZ");
  tzset();
  ASSERT_GT(lines.size(), 50);
  EXPECT_TRUE(std::ranges::all_of(lines | std::views::take(lines.size() - 2), [](std::string_view line) {
    return line.starts_with("[00:00:00] [main/INFO]: ");
  })) << lines[0].substr(0, 80);
  EXPECT_THAT(std::span(lines).last(3), testing::ElementsAre("[00:00:00] [main/INFO]: Stopping!",
                                                             "java.lang.IllegalStateException: gone", "\tat a.b(c)"));
}

TEST_F(GameLogs, TheFolderOpensOnceItExists) {
  EXPECT_FAILS(open_game_logs(app, "1.21"), "No game logs exist for Minecraft 1.21 yet.");
  create_folders(logs("1.21"));
  open_game_logs(app, "1.21");
  EXPECT_EQ(output.where("desktop", "open_path").at(0)["path"], logs("1.21").string());
}

}  // namespace
}  // namespace orvel
