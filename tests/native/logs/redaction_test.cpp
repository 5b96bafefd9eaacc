#include "logs/redaction.h"

#include <gmock/gmock.h>

namespace orvel {
namespace {

const Path HOME = "/home/zoë (x+1)";

TEST(Redaction, HidesSecretsAndKeepsTheRest) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"at /HOME/ZOË (x+1)/mods and /home/zoë (xx1)", "at ~/mods and /home/zoë (xx1)"},
      {"a\r\n[STDOUT]: [OrvelSwitch] key {}\r\nb\n[ulmarguest] last", "a\r\nb\n"},
      {"(session id is token:abc:def) done", "(Session ID is <hidden>) done"},
      {"Authorization: bearer\tab.c-d/e= ok", "Authorization: Bearer <hidden> ok"},
      {"--accessToken abc --width 854", "--token=<hidden> --width 854"},
      {R"({"refresh_token": "a b", "n": 1})", R"({"token=<hidden>, "n": 1})"},
      {"ORVEL_TOKEN='a b' tokens 3", "token=<hidden> tokens 3"},
      {"a.eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIx.c2lnbmF0dXJl!", "a.<token>!"},
      {"net.minecraft.client.Minecraft", "net.minecraft.client.Minecraft"},
      {"zoë+mc@mail.example+b@c.de, @here", "<email><email>, @here"},
      {"069A79F4-44e9-4726-a5be-fca90e38aaf5 069a79f444e94726a5befca90e38aaf5", "069A79F4… 069a79f4…"},
      {"é069a79f444e94726a5befca90e38aaf5", "é069a79f444e94726a5befca90e38aaf5"},
      {"\xff token=abc", "\uFFFD token=<hidden>"},
  };
  for (const auto& [text, redacted] : cases)
    EXPECT_EQ(redact_log(text, HOME), redacted);
}

TEST(Redaction, AHomeThatIsNoFolderOfItsOwnIsLeftAlone) {
  for (const auto* home : {"", "/"})
    EXPECT_EQ(redact_log("/usr/lib token=abc", home), "/usr/lib token=<hidden>");
}

// A pattern that starts over at every letter never gets through these.
TEST(Redaction, CopesWithHugeLines) {
  for (const std::string_view piece : {"a", "é", " ", "a.", "a@", "aaaaaaaaaaaaaaaaaaaaaaaaa.a.", "["}) {
    std::string line;
    while (line.size() < 500'000)
      line += piece;
    EXPECT_TRUE(redact_log(line + " ! me@mail.example", HOME) == line + " ! <email>") << piece;
  }
}

}  // namespace
}  // namespace orvel
