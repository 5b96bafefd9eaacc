/*
 * Parses small version documents and checks that a failure is worded after the nested record at
 * fault, with its type and element count, rather than after the document as a whole. Records may
 * also be written as arrays, which are read by position.
 */
#include "game/version_records.h"

#include "support/test_app.h"

namespace orvel {
namespace {

TEST(VersionRecords, AFaultNamesTheRecordItIsIn) {
  // Doubled braces come out single. The two bare pairs fill in document order, so downloads is
  // passed before java.
  const auto metadata = [](std::string_view java, std::string_view downloads) {
    return fmt::format(R"({{"id": "1.21", "assetIndex": ["a", "u", "s", 1], "downloads": {}, "libraries": [],
                            "javaVersion": {}}})",
                       downloads, java);
  };
  const std::pair<std::string, const char*> cases[] = {
      {metadata("[]", R"({"client": {"url": ""}})"), "invalid length 0, expected struct JavaVersion with 1 element"},
      {metadata("[17]", "[]"), "invalid length 0, expected struct VersionDownloads with 1 element"},
      {metadata("17", R"({"client": {"url": ""}})"), "invalid type: integer `17`, expected struct JavaVersion"},
      {metadata("null", R"({"client": ["p", "u"]})"),
       "invalid length 2, expected struct DownloadArtifact with 4 elements"},
  };
  for (const auto& [document, cause] : cases)
    EXPECT_FAILS(parse_record<VersionMetadata>(document), testing::StartsWith(cause)) << document;
  // Both nested records are arrays here: [17] fills major_version, and the one element of
  // downloads is a client of four elements.
  EXPECT_EQ(parse_record<VersionMetadata>(metadata("[17]", R"([["p", "", null, null]])")).java_version->major_version,
            17u);
}

}  // namespace
}  // namespace orvel
