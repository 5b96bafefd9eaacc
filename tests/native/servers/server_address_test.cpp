#include "servers/server_address.h"

#include "support/test_app.h"

namespace orvel {
namespace {

TEST(ServerAddress, AcceptsOnlyDnsLabelsAndAPort) {
  EXPECT_EQ(parse_server_address("Play.My-Host.NET.")->text(), "play.my-host.net.:25565");
  EXPECT_EQ(parse_server_address("10.0.0.1:00080")->text(), "10.0.0.1:80");
  // Only A to Z are folded: other bytes refuse the text in any case.
  EXPECT_EQ(parse_server_address("ÄB.test"), std::nullopt);

  const std::string label(63, 'a');
  const std::vector<std::string> refused = {
      "",        ".",     "a..",       "a..b", "-a",    "a-",    "a_b",   " a",    "a:",        "a:0",
      "a:65536", "a:+80", "a:+025566", "a:-1", "a: 80", "a:80 ", "a:1:2", "[::1]", label + "a", label + "." + label};
  for (const auto& text : refused)
    EXPECT_FALSE(parse_server_address(text)) << text;
}

}  // namespace
}  // namespace orvel
