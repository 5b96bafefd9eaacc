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

// Lines as vanilla, Fabric and Forge games print them, with the launcher's secrets in them.
TEST(Redaction, HidesWhatGamesAndLoadersPrintOfTheirArguments) {
  const std::string token = "minecraft-5d0f9c2e1b7a4c3d8e6f0a1b2c3d4e5f60718293";
  const std::string session = "orvel-3f9a0c1d2e4b5a6978c0d1e2f3a4b5c6d7e8f9a0b1c2d3e4";
  const std::string key = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
  const std::string launching =
      "[12:00:01] [main/INFO] [cp.mo.mo.LaunchServiceHandler/MODLAUNCHER]: Launching target 'forgeclient' with "
      "arguments ";
  const std::pair<std::string, std::string> cases[] = {
      {"[12:00:00] [main/INFO] [cp.mo.mo.Launcher/MODLAUNCHER]: ModLauncher running: args [--username, Steve, "
       "--version, 1.20.1-forge-47.4.0, --gameDir, /home/zoë (x+1)/.orvel/instances/1.20.1-forge, --uuid, "
       "069a79f444e94726a5befca90e38aaf5, --accessToken, ❄❄❄❄❄❄❄❄, --userType, msa, --launchTarget, forgeclient]",
       "[12:00:00] [main/INFO] [cp.mo.mo.Launcher/MODLAUNCHER]: ModLauncher running: args [--username, Steve, "
       "--version, 1.20.1-forge-47.4.0, --gameDir, ~/.orvel/instances/1.20.1-forge, --uuid, "
       "069a79f4…, --accessToken, <hidden>, --userType, msa, --launchTarget, forgeclient]"},
      {launching + "[--username, Steve, --accessToken, " + token + ", --userType, msa]",
       launching + "[--username, Steve, --accessToken, <hidden>, --userType, msa]"},
      {"[12:00:00] [Client thread/INFO]: Completely ignored arguments: [--session, " + token + ", --demo]",
       "[12:00:00] [Client thread/INFO]: Completely ignored arguments: [--session, <hidden>, --demo]"},
      {"java_command: net.minecraft.client.main.Main --username Steve --session " + token + " --version 1.8.9",
       "java_command: net.minecraft.client.main.Main --username Steve --session <hidden> --version 1.8.9"},
      {"[12:00:02] [main/INFO] (FabricLoader/GameProvider) Loading Minecraft 1.20.1 with Fabric Loader 0.17.3",
       "[12:00:02] [main/INFO] (FabricLoader/GameProvider) Loading Minecraft 1.20.1 with Fabric Loader 0.17.3"},
      {"[12:00:03] [Render thread/WARN] (orvel) Session " + session + " was refused; renewing",
       "[12:00:03] [Render thread/WARN] (orvel) Session <token> was refused; renewing"},
      {"POST /api/v1/auth/guest/login password=hunter2&name=Steve guestPassword='a b', key=" + key,
       "POST /api/v1/auth/guest/login password=<hidden>&name=Steve guestPassword=<hidden>, key=<hidden>"},
      {"Redirected to https://login.live.com/oauth20_desktop.srf?code=M.C507_BAY.2.U.5d0f9c2e-1b7a&state=x",
       "Redirected to https://login.live.com/oauth20_desktop.srf?code=<hidden>&state=x"},
      // What looks alike and gives nothing away.
      {"orvel-client.jar orvel-diagnostics-a1b2c3.txt orvel-20240101 --sessionId 3 error code=5 sha256=" + key,
       "orvel-client.jar orvel-diagnostics-a1b2c3.txt orvel-20240101 --sessionId 3 error code=5 sha256=" + key},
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
  for (const std::string_view piece :
       {"a", "é", " ", "a.", "a@", "aaaaaaaaaaaaaaaaaaaaaaaaa.a.", "[", "orvel-", "key=a", "--session;", "?code"}) {
    std::string line;
    while (line.size() < 500'000)
      line += piece;
    EXPECT_TRUE(redact_log(line + " ! me@mail.example", HOME) == line + " ! <email>") << piece;
  }
}

}  // namespace
}  // namespace orvel
