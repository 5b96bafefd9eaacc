#include "logs/log_tags.h"

#include <gmock/gmock.h>

namespace orvel {
namespace {

TEST(LogTags, OnlyTheClientsOwnLinesCount) {
  const auto logger_prefix = [](size_t bytes) { return "[STDOUT]" + std::string(bytes - 8, ':'); };
  const auto line_of = [](size_t bytes) { return "[OrvelRadio] x" + std::string(bytes - 14, ' '); };
  const std::pair<std::string, std::optional<std::string_view>> cases[] = {
      {"  [OrvelRadio] \ta b\r", "a b"},
      {"[12:00:01] [main/INFO]: [STDOUT]: [UlmarRadio] x", "x"},
      {"[STDOUT] [UlmarRadio] old [OrvelRadio] new", "new"},
      {"[UlmarRadio] old [OrvelRadio] new", "old [OrvelRadio] new"},
      {logger_prefix(255) + "[OrvelRadio] x", "x"},
      {logger_prefix(256) + "[OrvelRadio] x", std::nullopt},
      {line_of(8192), "x"},
      {line_of(8193), std::nullopt},
      {"<Steve> [OrvelRadio] x [STDOUT] [OrvelRadio] y", std::nullopt},
      {"[CHAT] <Steve> [STDOUT] [OrvelRadio] x", std::nullopt},
      {"[OrvelSpotify] next", std::nullopt},
  };
  for (const auto& [line, payload] : cases)
    EXPECT_EQ(extract_log_tag(line, RADIO_TAG), payload) << line.substr(0, 80);
}

}  // namespace
}  // namespace orvel
