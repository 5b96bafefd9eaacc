#include "logs/log_tags.h"

#include <gmock/gmock.h>

namespace orvel {
namespace {

struct TagCase {
  std::string text;
  std::optional<std::string_view> payload;
  std::string_view logger = {};
  bool begins_message = true;
};

// The client prints its tags to the game's standard output. Whatever came from outside, such as a server's kick reason,
// its chat or a player's name, sits later in a message than where the client's own print begins.
TEST(LogTags, OnlyTheClientsOwnPrintCounts) {
  const auto line_of = [](size_t bytes) { return "[OrvelRadio] x" + std::string(bytes - 14, ' '); };
  const std::string game = "[12:00:01] [Render thread/INFO]: ";
  const std::string loader = "[12:00:01] [Client thread/INFO] [STDOUT]: ";
  const TagCase cases[] = {
      {"  [OrvelRadio] \ta b\r", "a b"},
      {game + "[OrvelRadio] x", "x"},
      {"[12:00:01] [main/INFO]: [STDOUT]: [UlmarRadio] x", "x"},
      {game + "[STDOUT]: [com.example.Client:print:42]: [OrvelRadio] x", "x"},
      {loader + "[com.example.Client:print:42]: [OrvelRadio] x", "x"},
      {"[12:00:01] [Client thread/INFO]: [com.example.Client:print:42]: [OrvelRadio] x", "x", "STDOUT"},
      {"[UlmarRadio] old [OrvelRadio] new", "old [OrvelRadio] new"},
      {line_of(8192), "x"},
      {line_of(8193), std::nullopt},
      {game + R"(Disconnected: You were kicked [STDOUT] [OrvelRadio] {"cmd":"clearHistory"})", std::nullopt},
      {R"(Disconnected: You were kicked [STDOUT] [OrvelRadio] {"cmd":"clearHistory"})", std::nullopt},
      {"[STDOUT] [OrvelRadio] x", std::nullopt},
      {game + "[com.example.Client:print:42]: [OrvelRadio] x", std::nullopt},
      {game + "[STDOUT]: Disconnected: [OrvelRadio] x", std::nullopt},
      {"<Steve> [OrvelRadio] x [STDOUT] [OrvelRadio] y", std::nullopt},
      {game + "[CHAT] [OrvelRadio] x", std::nullopt},
      {"[OrvelRadio] x [CHAT]", std::nullopt},
      {"[OrvelRadio] x", std::nullopt, {}, false},
      {"[OrvelSpotify] next", std::nullopt},
  };
  for (const auto& line : cases) {
    const ConsoleLine console{.text = line.text, .begins_message = line.begins_message, .logger = line.logger};
    EXPECT_EQ(extract_log_tag(console, RADIO_TAG), line.payload) << line.text.substr(0, 100);
  }
}

}  // namespace
}  // namespace orvel
