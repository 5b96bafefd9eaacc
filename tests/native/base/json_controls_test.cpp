/*
 * Tests the JSON reader that tolerates raw control characters inside strings and is otherwise as
 * strict as the plain one. It parses an escaped copy of the text, so errors have to be mapped back
 * to places in the original.
 */
#include "base/json.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using namespace std::string_literals;

TEST(LenientJson, TakesRawControlsInsideStrings) {
  const std::pair<std::string, std::string> cases[] = {
      {"\"two\nlines\"", "two\nlines"},
      {"\"tab\there\"", "tab\there"},
      {"\"cr\r\nlf\"", "cr\r\nlf"},
      {"\"nul\0bell\a\x1f\""s, "nul\0bell\a\x1f"s},
      {R"("escapes \n \" \\ \u00e9 stay")", "escapes \n \" \\ é stay"},
      {"\"after \\\\\nan escaped backslash\"", "after \\\nan escaped backslash"},
      {"\"caf\xc3\xa9\t\"", "caf\xc3\xa9\t"},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(parse_lenient_json(text), Json(value)) << text;
  }
  // The same characters appear in both roles: between members they are mere whitespace, within the
  // description they are part of the value.
  const auto document = parse_lenient_json("{\n\t\"id\": \"lamps\",\r\n\t\"description\": \"Warm\n\tlight\"\n}\n");
  EXPECT_EQ(document, Json({{"id", "lamps"}, {"description", "Warm\n\tlight"}}));
}

TEST(LenientJson, IsStrictOtherwise) {
  // Line breaks inside strings count as lines. In the fourth row the third line is `c", tru]`,
  // whose bracket stands at column 8. A backslash before a raw line break is no escape, so it is
  // refused.
  const std::pair<std::string, const char*> cases[] = {
      {"{\"a\": 1,\n \"b\": \x01}", "syntax error at line 2 column 7"},
      {"[\"x\"\0]"s, "syntax error at line 1 column 5"},
      {"\"a\\\nb\"", "syntax error at line 1 column 4"},
      {"[\"a\nb\nc\", tru]", "syntax error at line 3 column 8"},
      {"\"open\n", "unexpected end at line 2 column 1"},
      {"{\"a\": 1,}", "syntax error"},
      {"// note\n{}", "syntax error"},
      {"\xEF\xBB\xBF{}", "syntax error at line 1 column 1"},
      {"[\"" + std::string(100'000, '\n') + "\", " + std::string(200, '[') + "]", "recursion limit exceeded"},
  };
  // Places are those of the text as given, not of the escaped copy that is parsed.
  for (const auto& [text, cause] : cases) {
    EXPECT_FAILS(parse_lenient_json(text), testing::StartsWith(cause)) << text.substr(0, 20);
  }
}

TEST(LenientJson, NotesRepeatedKeys) {
  RepeatedKeys repeated;
  // Both values hold a raw control character, so repeats are noted on the escaped path too. The
  // later value wins.
  const auto document = parse_lenient_json("{\"id\": \"a\nb\", \"id\": \"c\td\"}", &repeated);
  EXPECT_EQ(document, Json({{"id", "c\td"}}));
  EXPECT_EQ(repeated.size(), 1);
}

}  // namespace
}  // namespace orvel
