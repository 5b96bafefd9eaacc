#include "logs/redaction.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace orvel {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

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
      {R"({\"password\":\"a\\\"b\",\"n\":1})", R"({\"password\":<hidden>,\"n\":1})"},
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

// Every secret that a name gives away, in every spelling that logs, JSON, lists and addresses give it.
TEST(Redaction, HidesANamedSecretInEverySpelling) {
  struct Named {
    std::string_view name;
    std::string_view value;
    // The game's own arguments are also written bare, one after the other or in a list.
    bool argument = false;
  };
  const Named secrets[] = {
      {"accessToken", "m1n3cr4ft"},
      {"ORVEL_TOKEN", "orvelsecret"},
      {"session-token", "s3ss10n"},
      {"access_token", "EwBAA+pvBAAUKods63Ys1fGlwiccIFJ"},
      {"xstsToken", "eyJhbGciOiJSUzI1NiJ9x"},
      {"id_token", "idt0k3n"},
      {"authToken", "4uth"},
      {"password", "hunter2"},
      {"guestPassword", "hunter2"},
      {"key", "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"},
      {"code", "M.C507_BAY.2.U.5d0f9c2e-1b7a"},
      {"code", "A1B2-C3D4"},
      {"--accessToken", "m1n3cr4ft", true},
      {"--session", "m1n3cr4ft", true},
  };
  const std::string_view spellings[] = {
      "{}={}",
      "{}: {}",
      "{} = {}",
      R"("{}":"{}")",
      R"({{"{}": "{}", "n": 1}})",
      R"('{}': '{}')",
      R"({{\"{}\":\"{}\"}})",
      R"("{}", "{}")",
      R"(['{}','{}'])",
      "%3F{}%3D{}%26state%3Dx",
      "%22{}%22%3A%20%22{}%22",
      // Encoded twice, and as Gson escapes a text by default.
      "%253F{}%253D{}%2526state%253Dx",
      "%2522{}%2522%253A%2520%2522{}%2522",
      R"({}\u003d{}\u0026token_type\u003dbearer\u0026expires_in\u003d3600)",
      "https://example.com/back?{}={}&state=x",
  };
  const std::string_view argument_spellings[] = {"{} {}", "{}, {}", "[{},{}]"};
  const auto hidden = [](std::string_view spelling, const Named& secret) {
    const auto line = fmt::format("before {} after", fmt::format(fmt::runtime(spelling), secret.name, secret.value));
    const auto redacted = redact_log(line, HOME);
    EXPECT_THAT(redacted, Not(HasSubstr(secret.value))) << line;
    EXPECT_THAT(redacted, AllOf(StartsWith("before "), EndsWith(" after"))) << line;
  };
  for (const auto& secret : secrets) {
    for (const auto spelling : spellings)
      hidden(spelling, secret);
    for (const auto spelling : argument_spellings)
      if (secret.argument) hidden(spelling, secret);
  }
}

// Secrets that their shape gives away, and the home folder, wherever and however they are written.
TEST(Redaction, HidesWhatItsShapeGivesAwayInEverySpelling) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Recovery: 9f86d081-884c7d65-9a2feaa0-c55ad015-a3bf4f1b-2b0b822c-d15d6c15-b0f00a08.", "Recovery: <hidden>."},
      {"orvel-3f9a0c1d2e4b5a6978c0d1e2f3a4b5c6d7e8f9a0b1c2d3e4_expired", "<token>_expired"},
      {"session=ULMAR-3F9A0C1D2E4B5A6978C0D1E2F3A4B5C6D7E8F9A0B1C2D3E4 ok", "session=<token> ok"},
      {R"({"dir":"\/home\/zo\u00eb (x+1)\/mods"})", R"({"dir":"~\/mods"})"},
      {"file:///home/zo%C3%AB%20(x%2B1)/mods", "file://~/mods"},
      {"?dir=%2Fhome%2Fzo%c3%ab+%28x%2B1%29%2Fmods", "?dir=~%2Fmods"},
      {"to=zo%C3%AB%40mail.example&b", "to=<email>&b"},
      {"Authorization%3A%20Bearer%20ab.c-d", "Authorization%3A%20Bearer <hidden>"},
      {"Authorization: XBL3.0 x=1234567890123;eyJhbGciOi.x ok", "Authorization: <hidden> ok"},
      {R"({"Authorization":"Basic dXNlcjpwYXNz","n":1})", R"({"Authorization":<hidden>,"n":1})"},
      {"authorization=Basic%20dXNlcjpwYXNz&n=1", "authorization=<hidden>&n=1"},
      {"sent XBL3.0 x=1234567890123;eyJhbGciOi.x", "sent XBL3.0 <hidden>"},
      {"jwt eyJ0eXAiOiJKV1QifQ.eyJzdWIiOiIxMjM0In0.c2lnbmF0dXJlcw ok", "jwt <token> ok"},
      {"Authorization header is missing", "Authorization header is missing"},
  };
  for (const auto& [text, redacted] : cases)
    EXPECT_EQ(redact_log(text, HOME), redacted);
}

// A long log is redacted in pieces of whole lines; the white space after "Bearer" may reach over a line break into the
// next one, wherever that falls.
TEST(Redaction, ALongLogIsRedactedAsOneText) {
  const std::string filler = "[12:00:00] [main/INFO]: Loaded\n";
  const std::string telling = "Authorization: Bearer\n\n  eyJ0b2tlbg.x\n";
  std::string lines;
  while (lines.size() < 64 << 10)
    lines += filler;
  for (size_t shift = 0; shift <= filler.size() + telling.size(); ++shift) {
    const auto start = lines.substr(0, lines.size() - shift);
    const auto redacted = redact_log(start + telling + lines, HOME);
    EXPECT_EQ(redacted, start + "Authorization: Bearer <hidden>\n" + lines) << shift;
  }
}

TEST(Redaction, AHomeThatIsNoFolderOfItsOwnIsLeftAlone) {
  for (const auto* home : {"", "/"})
    EXPECT_EQ(redact_log("/usr/lib token=abc", home), "/usr/lib token=<hidden>");
}

// A pattern that starts over at every letter never gets through these.
TEST(Redaction, CopesWithHugeLines) {
  for (const std::string_view piece :
       {"a", "é", " ", "a.", "a@", "aaaaaaaaaaaaaaaaaaaaaaaaa.a.", "[", "orvel-", "key=a", "--session;", "?code", "%",
        "%2", R"(\"password\")", "%22token%22%3", "'code'", "\\", "/home/zo"}) {
    std::string line;
    while (line.size() < 500'000)
      line += piece;
    EXPECT_TRUE(redact_log(line + " ! me@mail.example", HOME) == line + " ! <email>") << piece;
  }
}

}  // namespace
}  // namespace orvel
