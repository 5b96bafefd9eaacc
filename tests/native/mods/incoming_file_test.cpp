/*
 * Checks how a file sent as base64 pieces is decoded, staged in a folder and committed under its
 * own name. Staging uses up the pieces whether it succeeds or fails, and a failure must leave the
 * folder empty.
 */
#include "mods/incoming_file.h"

#include "base/encoding.h"
#include "base/json_record.h"
#include "io/files.h"
#include "platform/file_system.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using Texts = std::vector<std::string>;

constexpr uint64_t LIMIT = 9;

// "abcdefgh" is "YWJjZGVmZ2g=" in base64.
const std::string CONTENT = "abcdefgh";

IncomingFile sent(Texts pieces, uint64_t size = CONTENT.size()) {
  return {"pack.zip", size, Base64Pieces(std::move(pieces))};
}

struct Sent {
  Base64Pieces data;

  void fields(auto& field) { field("data", data); }
};

TEST(IncomingFile, PiecesAreDecodedIntoOneStagedFile) {
  const TempDir folder;
  auto file = sent({"YWJj", "ZGVm", "Z2g="});
  auto staged = file.stage(folder.path(), LIMIT);
  ASSERT_TRUE(staged);
  EXPECT_EQ(file.data_base64.encoded_size(), 0u);
  EXPECT_EQ(read_file(staged->path()), CONTENT);
  ASSERT_TRUE(staged->commit_without_replacing());
  EXPECT_EQ(read_file(folder / "pack.zip"), CONTENT);
  EXPECT_EQ(list_names(folder.path()), Texts{"pack.zip"});
}

TEST(IncomingFile, BadPiecesLeaveNothingStaged) {
  // Each case breaks one rule and keeps the others. YWI=, ZGVm and Z2g= hold the 7 bytes declared,
  // so just the early padding is wrong; Zg== makes the text as long as 8 bytes need but decodes to
  // 7; sixteen A's decode to the 12 bytes declared, which is over the limit of 9.
  const struct {
    const char* fault;
    IncomingFile file;
  } cases[] = {
      {"padded before the end", sent({"YWI=", "ZGVm", "Z2g="}, 7)},
      {"split inside a group", sent({"YWJjZG", "VmZ2g="})},
      {"not base64", sent({"YWJj", "ZG*m", "Z2g="})},
      {"shorter than declared", sent({"YWJj", "ZGVm"}, 7)},
      {"decoding to less than declared", sent({"YWJj", "ZGVm", "Zg=="})},
      {"over the limit", {"pack.zip", LIMIT + 3, Base64Pieces(std::string(16, 'A'))}},
      {"empty", sent({}, 0)},
  };
  // The case is copied because staging empties the file's pieces and the table is const.
  for (auto [fault, file] : cases) {
    const TempDir folder;
    EXPECT_FALSE(file.stage(folder.path(), LIMIT)) << fault;
    EXPECT_EQ(file.data_base64.encoded_size(), 0u) << fault;
    EXPECT_EQ(list_names(folder.path()), Texts{}) << fault;
  }
}

TEST(Base64Pieces, StopsOnceMoreThanTheLimitHasCome) {
  Base64Pieces pieces(Texts{"YWJj", "ZGVm", "Z2g="});
  std::string decoded;
  // The first piece gives 3 bytes; the second would make 6, over the limit of 5, so it is never
  // handed on.
  EXPECT_FALSE(pieces.decode(5, [&](std::string_view bytes) { decoded += bytes; }));
  EXPECT_EQ(decoded, "abc");
}

TEST(Base64Pieces, AreReadFromATextOrAList) {
  for (const auto* text : {R"({"data": "YWJjZGVmZ2g="})", R"({"data": ["YWJj", "ZGVmZ2g="]})"}) {
    auto data = parse_record<Sent>(text).data;
    std::string decoded;
    EXPECT_TRUE(data.decode(LIMIT, [&](std::string_view bytes) { decoded += bytes; })) << text;
    EXPECT_EQ(decoded, CONTENT) << text;
  }
  EXPECT_FAILS(parse_record<Sent>(R"({"data": 5})"), testing::HasSubstr("expected a base64 text or a list of them"));
  EXPECT_FAILS(parse_record<Sent>(R"({"data": ["YWJj", 5]})"), testing::HasSubstr("expected a string"));
}

}  // namespace
}  // namespace orvel
