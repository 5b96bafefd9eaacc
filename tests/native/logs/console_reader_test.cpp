#include "logs/console_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>

#include "base/text.h"

namespace orvel {
namespace {

using testing::ElementsAre;

// As the game's console writes them, three hours ahead of UTC.
constexpr std::string_view SETTING_USER =
    R"(<log4j:Event logger="ave" timestamp="1737232803576" level="INFO" thread="Client thread">
  <log4j:Message><![CDATA[Setting user: Robin]]></log4j:Message>
</log4j:Event>
)";
constexpr std::string_view SETTING_USER_LINE = "[23:40:03] [Client thread/INFO]: Setting user: Robin";

constexpr std::string_view CRASH =
    R"(<log4j:Event logger="net.minecraft.client.Minecraft" timestamp="1737232804000" level="FATAL" thread="Render &amp; &quot;sound&quot; &#35;2 &#x263A;">
  <log4j:Message><![CDATA[Unreported exception thrown!]]></log4j:Message>
  <log4j:Throwable><![CDATA[java.lang.IllegalStateException: the world went away
	at net.minecraft.client.Minecraft.run(Minecraft.java:421)
Caused by: java.io.EOFException
]]></log4j:Throwable>
</log4j:Event>
)";

std::string event(std::string_view message) {
  return fmt::format(R"(<log4j:Event logger="a" timestamp="0" level="WARN" thread="main">
  <log4j:Message>{}</log4j:Message>
</log4j:Event>
)",
                     message);
}

class Console : public testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "<+03>-3", 1);
    tzset();
  }
  void TearDown() override {
    unsetenv("TZ");
    tzset();
  }

  // Fed in pieces of `piece` bytes, as a game's writes arrive.
  static std::vector<std::string> lines_of(std::string_view output, size_t piece = std::string_view::npos) {
    std::vector<std::string> lines;
    const auto take = [&](const ConsoleLine& line) { lines.emplace_back(line.text); };
    ConsoleReader reader;
    for (size_t at = 0; at < output.size(); at += piece)
      reader.read(output.substr(at, piece), take);
    reader.finish(take);
    return lines;
  }
};

TEST_F(Console, EventsReadAsTheLogFileShowsThemAndPlainLinesStayAsTheyAre) {
  const auto output =
      fmt::format("Picked up _JAVA_OPTIONS\r\n{}{}[12:00:00] [main/INFO]: plain\n", SETTING_USER, CRASH);
  const std::vector<std::string> expected = {
      "Picked up _JAVA_OPTIONS\r",
      std::string(SETTING_USER_LINE),
      "[23:40:04] [Render & \"sound\" #2 \u263A/FATAL]: Unreported exception thrown!",
      "java.lang.IllegalStateException: the world went away",
      "\tat net.minecraft.client.Minecraft.run(Minecraft.java:421)",
      "Caused by: java.io.EOFException",
      "[12:00:00] [main/INFO]: plain"};
  for (const size_t piece : {output.size(), size_t{1}, size_t{7}}) {
    EXPECT_EQ(lines_of(output, piece), expected) << piece;
  }
}

TEST_F(Console, AMessageKeepsWhatItsMarkupHides) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      // "]]>" in a message, as the game's logging splits it, and as other writers do.
      {"<![CDATA[a]]>]]&gt;<![CDATA[b]]>", "a]]>b"},
      {"<![CDATA[a]]]]><![CDATA[>b]]>", "a]]>b"},
      {"<![CDATA[x</log4j:Message></log4j:Event>\n<log4j:Event level=\"x\">]]>",
       "x</log4j:Message></log4j:Event>\n<log4j:Event level=\"x\">"},
      {"&lt;b&gt; &amp;amp;", "<b> &amp;"},
      {"<![CDATA[[STDOUT]: [OrvelSwitch] key {\"a\":1}]]>", "[STDOUT]: [OrvelSwitch] key {\"a\":1}"},
  };
  for (const auto& [message, shown] : cases) {
    const auto lines = lines_of(event(message));
    EXPECT_EQ(join(lines, "\n"), fmt::format("[03:00:00] [main/WARN]: {}", shown)) << message;
  }
}

TEST_F(Console, WhatIsNoWholeEventPassesAsText) {
  const auto killed = SETTING_USER.substr(0, SETTING_USER.find("er: Robin"));
  const auto untimed = replace_all(SETTING_USER, R"(timestamp="1737232803576")", R"(timestamp="-1")");
  const std::string cases[] = {std::string(killed), event("&nosuch;"), event("<b>bold</b>"),
                               event("<![CDATA[never closed"), untimed};
  for (const auto& output : cases) {
    const auto raw = split_lines(output);
    EXPECT_EQ(lines_of(output), std::vector<std::string>(raw.begin(), raw.end())) << output;
  }
}

TEST_F(Console, AnEventThatNeverEndsIsHandedOnOnceItPassesItsBound) {
  std::vector<std::string> lines;
  std::vector<bool> begins;
  ConsoleReader reader;
  const auto take = [&](const ConsoleLine& line) {
    lines.emplace_back(line.text);
    begins.push_back(line.begins_message);
  };
  reader.read("<log4j:Event logger=\"a\" timestamp=\"0\" level=\"INFO\" thread=\"main\">\n<log4j:Message><![CDATA[",
              take);
  const std::string filler(1000, 'x');
  for (size_t written = 0; written <= MAX_CONSOLE_EVENT_BYTES; written += filler.size() + 1) {
    reader.read(filler + "\n", take);
  }
  EXPECT_GT(lines.size(), MAX_CONSOLE_EVENT_BYTES / 1001);
  EXPECT_EQ(lines.back(), filler);
  lines.clear();
  reader.read(fmt::format("[OrvelSpotify] next\n]]></log4j:Message>\n</log4j:Event>\n{}", SETTING_USER), take);
  EXPECT_THAT(lines, ElementsAre("[OrvelSpotify] next", "]]></log4j:Message>", "</log4j:Event>", SETTING_USER_LINE));
  EXPECT_EQ(std::ranges::count(begins, true), 1);
  EXPECT_TRUE(begins.back());
}

TEST_F(Console, OnlyTheFirstLineOfAMessageBeginsOne) {
  const auto chat = fmt::format("plain\n{}{}", event("<![CDATA[[CHAT] hi\n[OrvelSpotify] next]]>"), CRASH);
  std::vector<bool> begins;
  ConsoleReader reader;
  const auto take = [&](const ConsoleLine& line) { begins.push_back(line.begins_message); };
  reader.read(chat, take);
  reader.read(std::string(MAX_CONSOLE_EVENT_BYTES + 1, 'z') + "\n", take);
  reader.finish(take);
  EXPECT_THAT(begins, ElementsAre(true, true, false, true, false, false, false, true, false));
}

TEST_F(Console, ALineWithoutAnEndIsHandedOnInPieces) {
  const std::string endless(MAX_CONSOLE_EVENT_BYTES * 2 + 3, 'y');
  const auto lines = lines_of(endless, 4096);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0].size(), MAX_CONSOLE_EVENT_BYTES);
  EXPECT_EQ(lines[2], "yyy");
}

TEST_F(Console, ATextKeepsItsLastLineFeedAndATailLosesTheEndOfACutEvent) {
  EXPECT_EQ(console_log_text(SETTING_USER), fmt::format("{}\n", SETTING_USER_LINE));
  EXPECT_EQ(console_log_text("a\nb"), "a\nb");
  const auto cut = std::string(SETTING_USER.substr(SETTING_USER.find("  <log4j:Message>")));
  EXPECT_EQ(without_cut_event(cut + "after\n"), "after\n");
  EXPECT_EQ(without_cut_event("plain\n" + std::string(SETTING_USER)), "plain\n" + std::string(SETTING_USER));
}

}  // namespace
}  // namespace orvel
