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
    return reader.read_lines();
  }

  File log = File::create(home / "output.log");
  GameOutputReader reader{home / "output.log"};
};

TEST_F(GameOutput, ALineCountsOnceItHasEnded) {
  EXPECT_THAT(after_printing("one\ncaf\xC3"), ElementsAre("one"));
  EXPECT_THAT(after_printing(""), IsEmpty());
  EXPECT_THAT(after_printing("\xA9\n\xFF\nthree\n"), ElementsAre("café", "three"));
}

TEST_F(GameOutput, AnOverlongLineIsSkippedWhole) {
  const auto longest = std::string(MAX_TAG_LINE_BYTES - 1, 'a');
  EXPECT_THAT(after_printing(longest + "\na" + longest + "\n"), ElementsAre(longest));
  EXPECT_THAT(after_printing(std::string(MAX_TAG_LINE_BYTES + 1, 'a')), IsEmpty());
  EXPECT_THAT(after_printing("[OrvelSpotify] next\nafter\n"), ElementsAre("after"));
}

TEST_F(GameOutput, ATagLineOfAnXmlConsoleCountsWhereItsMessageBegins) {
  const auto event = [](std::string_view message) {
    return fmt::format(R"(<log4j:Event logger="ave" timestamp="1737232803576" level="INFO" thread="Client thread">
  <log4j:Message><![CDATA[{}]]></log4j:Message>
</log4j:Event>
)",
                       message);
  };
  // A server's chat may hold a line break.
  const auto lines = after_printing(event("[STDOUT]: [OrvelSpotify] next") + event("[CHAT] hi\n[OrvelSpotify] next"));
  ASSERT_THAT(lines, testing::SizeIs(2));
  EXPECT_EQ(extract_log_tag(lines[0], SPOTIFY_TAG), "next");
  EXPECT_THAT(lines[1], testing::EndsWith("[CHAT] hi"));
}

TEST_F(GameOutput, ASwitchRequestNeedsTheKeyAndASafeNonce) {
  const auto channel = create_switch_channel(app);
  const auto& key = channel->key.reveal();
  const std::string hex(32, 'A');
  const auto parse = [&](std::string_view with_key, std::string_view id, std::string_view nonce) {
    return parse_switch_request(*channel, fmt::format(R"([UlmarSwitch] {} ["{}","{}"])", with_key, id, nonce));
  };
  EXPECT_EQ(parse(key, "-" + hex, hex).value().id, "-" + hex);
  EXPECT_FALSE(parse(key.substr(1), hex, hex));
  EXPECT_FALSE(parse(key, "someone", hex));
  EXPECT_FALSE(parse(key, hex, "../" + hex.substr(3)));
}

}  // namespace
}  // namespace orvel
