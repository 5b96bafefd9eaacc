/*
 * Runs link texts through parse_deep_link, which gives either a normalised action as JSON or
 * nothing at all.
 */
#include "shell/deep_links.h"

#include <gmock/gmock.h>

namespace orvel {
namespace {

TEST(DeepLinks, ReadsEachKind) {
  // Outer white space and one closing slash are dropped. Scheme, action and server ignore case,
  // but a profile id keeps its own. Ports lose leading zeros, so 025566 becomes 25566.
  const std::pair<const char*, const char*> cases[] = {
      {"orvel://play/1.21.4", R"({"action":"play","version":"1.21.4"})"},
      {"\u00a0ULMAR://Profile/My_pack-2/\n", R"({"action":"profile","id":"My_pack-2"})"},
      {"orvel://join/Play.Example.org", R"({"action":"join","server":"play.example.org"})"},
      {"orvel://join/Example.org:025566", R"({"action":"join","server":"example.org:25566"})"},
      {"orvel://join/example.org:025565/", R"({"action":"join","server":"example.org:25565"})"},
  };
  for (const auto& [text, json] : cases)
    EXPECT_EQ(json_text(parse_deep_link(text)), json);
}

TEST(DeepLinks, RefusesEverythingElse) {
  // One closing slash is accepted, two are not; a port must be plain digits above 0.
  for (const auto* text : {"", "orvel:/play/1", "orvels://play/1", "orvel://play", "orvel://play//", "orvel://play/1//",
                           "orvel://play/..", "orvel://open/1", "orvel://profile/a.b", "orvel://join/a:0",
                           "orvel://join/a:+80", "orvel://join/a b", "orvel://play/1\xff"}) {
    EXPECT_FALSE(parse_deep_link(text)) << text;
  }
}

}  // namespace
}  // namespace orvel
