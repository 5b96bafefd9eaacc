/*
 * Tests how records are read from and written to JSON, and how JSON is parsed from pieces or
 * passed on as text. A record lists its members in one `fields` method, which serves both
 * directions, so the order there is the order of output and of the array form. The small types
 * below exist to show each kind of field. Texts that a parser must refuse recur in several tests,
 * since every way in has to refuse them.
 */
#include "base/json_record.h"
#include "base/json_text.h"
#include "support/test_app.h"

namespace orvel {
namespace {

enum class Colour { red, green };
// The names are matched to the values by position, so they must keep the order of the enum.
constexpr auto enum_names(Colour) {
  return std::array{"red", "green"};
}

// Mixes a required field, one left out of the output when empty, and two that may be missing from
// the input. `flag` defaults to true, so a lost default would show.
struct Sample {
  uint8_t size = 0;
  std::optional<Colour> colour;
  std::vector<std::pair<int, std::string>> pairs;
  bool flag = true;

  void fields(auto& field) {
    field("size", size);
    field("colour", colour, Field::omit_empty);
    field("pairs", pairs, Field::defaulted);
    field("flag", flag, Field::defaulted);
  }
};

// Its only field has no default, so an empty array cannot stand for it.
struct Single {
  int value = 0;

  void fields(auto& field) { field("value", value); }
};

TEST(JsonRecord, IsWrittenInFieldOrder) {
  // The unknown key "x" is ignored even when repeated, while a repeated known key is refused.
  // Output follows `fields`, not the input.
  const auto sample = parse_record<Sample>(R"({"pairs": [[-1, "é\n"]], "x": 1, "x": 2, "colour": "green", "size": 7})");
  EXPECT_EQ(json_text(sample), R"({"size":7,"colour":"green","pairs":[[-1,"é\n"]],"flag":true})");
  // In the array form values go by position: 1 is the size and null an empty colour, which is then
  // not written.
  EXPECT_EQ(pretty_json(parse_record<Sample>("[1, null]")), "{\n  \"size\": 1,\n  \"pairs\": [],\n  \"flag\": true\n}");
  // A path need not be valid UTF-8, but JSON must be, so the stray byte becomes the replacement
  // character.
  EXPECT_EQ(json_text(Path("a\xFF")), "\"a\uFFFD\"");
}

TEST(JsonRecord, IsReadStrictly) {
  using namespace std::string_literals;
  // 256 is one more than `uint8_t` holds, and 1e0 is refused although its value is whole. A
  // default covers a missing `flag` but not a null one. The balanced text of 128 levels is refused
  // for its depth alone.
  const std::pair<std::string, const char*> cases[] = {
      {"{}", "missing field `size`"},
      {R"({"size": 1, "size": 1})", "duplicate field `size`"},
      {R"({"size": 256})", "invalid type: integer `256`"},
      {R"({"size": 1e0})", "invalid type: floating point"},
      {R"({"size": 1, "flag": null})", "invalid type: null, expected a boolean"},
      {R"({"size": 1, "colour": "blue"})", "unknown variant `blue`"},
      {"[1, null, [], true, 5]", "invalid length 5, expected struct Sample with 4 elements"},
      {"[]", "invalid length 0, expected struct Sample with 4 elements"},
      {"7", "invalid type: integer `7`, expected struct Sample"},
      {"{\n  \"token\": secret}", "syntax error at line 2 column 12"},
      {"{\"size\": 1}\0x"s, "syntax error"},
      {std::string(100'000, '['), "recursion limit exceeded"},
      {std::string(128, '[') + std::string(128, ']'), "recursion limit exceeded"},
  };
  for (const auto& [text, cause] : cases)
    EXPECT_FAILS(parse_record<Sample>(text), testing::StartsWith(cause));
  // A trailing field with a default may be left out of the array form; a plain one may not.
  EXPECT_EQ(parse_record<Sample>("[1, null]").size, 1);
  EXPECT_FAILS(parse_record<Single>("[]"), "invalid length 0, expected struct Single with 1 element");
  EXPECT_FAILS(parse_record<std::vector<Single>>(R"([{"value": 1}, "x"])"),
               "invalid type: string, expected struct Single");
}

TEST(Json, ParsesATextThatArrivesInPieces) {
  const auto pieces_of = [](std::string text, size_t length) {
    // The callable owns the text and the pieces are views into it, so a piece is valid only while
    // the callable lives. An empty optional marks the end.
    return [text = std::move(text), length, start = size_t{0}]() mutable -> std::optional<std::string_view> {
      if (start >= text.size()) return std::nullopt;
      const auto piece = std::string_view(text).substr(start, length);
      start += length;
      return piece;
    };
  };
  const std::string document = R"({"a": [1, -2, 3.5, "é\n", {"b": null}], "c": true, "a": false})";
  // Pieces of one byte split numbers, words and the two-byte é, while 1000 is longer than the
  // document and gives a single piece.
  for (const size_t length : {1, 7, 1000}) {
    EXPECT_EQ(parse_json_pieces(pieces_of(document, length)), parse_json(document)) << length;
  }
  using namespace std::string_view_literals;
  // The literals are views with a length, so the NUL inside the last one does not end it.
  for (const auto broken : {""sv, "{"sv, "{} {}"sv, "\xEF\xBB\xBF{}"sv, "[\"a\0\"]"sv}) {
    const auto failure = failure_of([&] { parse_json_pieces(pieces_of(std::string(broken), 1)); });
    EXPECT_THAT(failure, testing::StartsWith("syntax error")) << broken;
  }
}

TEST(JsonRecord, AConsumingReadMovesTextsOutOfTheDocument) {
  Json document = {{"size", 1}, {"pairs", {{2, "two"}}}};
  const auto sample = JsonReader::consuming(document).read<Sample>();
  EXPECT_EQ(sample.pairs.at(0).second, "two");
  // The text was moved, not copied, so a document that has been read this way no longer holds its
  // strings.
  EXPECT_EQ(document["pairs"][0][1], "");
}

TEST(Json, Nests127LevelsDeep) {
  // One level below the depth refused above; each level is two characters, so the text has 254.
  const auto document = parse_json(std::string(127, '[') + std::string(127, ']'));
  EXPECT_EQ(json_text(document).size(), 254u);
}

// Carries a JSON text inside a record. Left unset, it is written as null and the record stays
// valid.
struct Passed {
  JsonText body;

  void fields(auto& field) { field("body", body); }
};

TEST(Json, ATextPassedOnIsCheckedAsParsedAndKeptOnOneLine) {
  const std::string document = "{\"b\": [1, \"a\\nb\", 2.5],\n  \"a\": {\"c\": null}}";
  const auto written = json_text(Passed{JsonText::checked(document)});
  // The line break between members becomes one space in front of the two already there. The
  // escaped one inside the string is left alone, as is the order of the keys.
  EXPECT_EQ(written, "{\"body\":{\"b\": [1, \"a\\nb\", 2.5],   \"a\": {\"c\": null}}}");
  EXPECT_EQ(parse_json(written)["body"], parse_json(document));
  EXPECT_EQ(json_text(Passed{}), R"({"body":null})");

  using namespace std::string_literals;
  // The last would end the answer early and add a reply of its own, were it not refused.
  for (const auto& broken : {""s, "{"s, "{} {}"s, "\xEF\xBB\xBF{}"s, "[\"a\0\"]"s, "[\"\xFF\"]"s, "1e999"s,
                             std::string(128, '[') + std::string(128, ']'), R"(1},"id":7,"ok":{"a":1)"s}) {
    // The failure has to read the same as that of a full parse. The next line rules out that both
    // are equal merely because neither failed.
    EXPECT_EQ(failure_of([&] { JsonText::checked(broken); }), failure_of([&] { parse_json(broken); })) << broken;
    EXPECT_NE(failure_of([&] { JsonText::checked(broken); }), "") << broken;
  }
}

}  // namespace
}  // namespace orvel
