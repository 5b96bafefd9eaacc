/*
 * Follows the game's output from the log file to the commands in it. The fixture writes to a file
 * that a GameOutputReader reads along, so a call returns the lines completed since the call
 * before, and the order of calls within a test matters. The last test parses switch requests
 * directly from a line, with the key of a new channel.
 */
#include "launch/game_switch.h"
#include "launch/output_reader.h"
#include "logs/log_tags.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameOutput : public AppTest {
 protected:
  std::vector<std::string> after_printing(std::string_view text) {
    log.write(text);
    std::vector<std::string> texts;
    for (const auto& line : reader.read_lines())
      texts.push_back(line.text);
    return texts;
  }

  // What each line that the text completes carries under the tag, or "-".
  std::vector<std::string> tags_after_printing(std::string_view text, const LogTag& tag) {
    log.write(text);
    std::vector<std::string> payloads;
    for (const auto& line : reader.read_lines())
      payloads.emplace_back(extract_log_tag(line.view(), tag).value_or("-"));
    return payloads;
  }

  // Members are built in this order, so the file exists before the reader gets its path.
  File log = File::create(home / "output.log");
  GameOutputReader reader{home / "output.log"};
};

TEST_F(GameOutput, ALineCountsOnceItHasEnded) {
  // \xC3 is the first half of é; it waits with its unfinished line until \xA9 and the line break
  // arrive. The line with \xFF is not valid UTF-8 and is left out.
  EXPECT_THAT(after_printing("one\ncaf\xC3"), ElementsAre("one"));
  EXPECT_THAT(after_printing(""), IsEmpty());
  EXPECT_THAT(after_printing("\xA9\n\xFF\nthree\n"), ElementsAre("café", "three"));
}

TEST_F(GameOutput, AnOverlongLineIsSkippedWhole) {
  const auto longest = std::string(MAX_TAG_LINE_BYTES - 1, 'a');
  EXPECT_THAT(after_printing(longest + "\na" + longest + "\n"), ElementsAre(longest));
  // No line break follows here, so the next text still belongs to the overlong line, and its tag
  // is thrown away with it.
  EXPECT_THAT(after_printing(std::string(MAX_TAG_LINE_BYTES + 1, 'a')), IsEmpty());
  EXPECT_THAT(after_printing("[OrvelSpotify] next\nafter\n"), ElementsAre("after"));
}

std::string console_event(std::string_view logger, std::string_view message) {
  return fmt::format(R"(<log4j:Event logger="{}" timestamp="1737232803576" level="INFO" thread="Client thread">
  <log4j:Message><![CDATA[{}]]></log4j:Message>
</log4j:Event>
)",
                     logger, message);
}

// The game logs the standard output as "[STDOUT]: text"; older loaders log it under the logger "STDOUT", behind the
// place it was printed from. Text from outside, such as a server's chat with a line break in it or its kick reason,
// never begins a message.
TEST_F(GameOutput, ATagLineOfAnXmlConsoleCountsWhereTheClientPrintedIt) {
  const auto printed = console_event("ave", "[STDOUT]: [OrvelSpotify] next") +
                       console_event("STDOUT", "[com.example.Client:print:42]: [OrvelSpotify] previous") +
                       console_event("ave", "[CHAT] hi\n[OrvelSpotify] next") +
                       console_event("ave", "Disconnected: You were kicked [STDOUT] [OrvelSpotify] toggle") +
                       console_event("ave", "[com.example.Client:print:42]: [OrvelSpotify] toggle");
  // An event spans several lines yet counts as one, hence five results. In the last, the place in
  // brackets means nothing because the logger is not STDOUT.
  EXPECT_THAT(tags_after_printing(printed, SPOTIFY_TAG), ElementsAre("next", "previous", "-", "-", "-"));
}

TEST_F(GameOutput, ASwitchRequestNeedsTheKeyAndASafeNonce) {
  const auto channel = create_switch_channel(app);
  const auto& key = channel->key.reveal();
  const std::string hex(32, 'A');
  const auto parse = [&](std::string_view with_key, std::string_view id, std::string_view nonce) {
    const auto line = fmt::format(R"([UlmarSwitch] {} ["{}","{}"])", with_key, id, nonce);
    return parse_switch_request(*channel, {.text = line});
  };
  EXPECT_EQ(parse(key, "-" + hex, hex).value().id, "-" + hex);
  EXPECT_FALSE(parse(key.substr(1), hex, hex));
  EXPECT_FALSE(parse(key, "someone", hex));
  // The nonce still has 32 characters, so it is refused for its characters and not its length.
  EXPECT_FALSE(parse(key, hex, "../" + hex.substr(3)));
}

}  // namespace
}  // namespace orvel
