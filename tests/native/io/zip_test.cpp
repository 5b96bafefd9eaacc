/*
 * Covers reading zip archives, finding their end record and writing them, with archives built in
 * memory or by the zip program and one written archive checked by unzip. find_zip_end sorts bytes
 * into sole, joined, trailing or none, depending on what stands around the record that closes an
 * archive. A writer fills a staged file, and its finish has to come before the commit that puts
 * the archive under its final name.
 */
#include "io/zip.h"

#include "io/zip_end.h"
#include "platform/process.h"
#include "support/test_app.h"
#include "support/test_zip.h"

namespace orvel {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;

TEST(ZipReader, TellsTheKindsOfEntriesApart) {
  // A trailing slash or backslash makes a folder. The link mode counts only for an entry marked as
  // made on Unix, so `dos` with the same mode is a plain file.
  const auto zip =
      ZipReader::from_bytes(zip_bytes({{"a.txt", "text"},
                                       {"folder/"},
                                       {"folder\\"},
                                       {.name = "link", .unix_mode = ZIP_LINK_MODE},
                                       {.name = "dos", .unix_mode = ZIP_LINK_MODE, .made_on_unix = false}}));
  std::vector<EntryKind> kinds;
  for (const auto& entry : zip.entries())
    kinds.push_back(entry.kind);
  EXPECT_THAT(kinds,
              ElementsAre(EntryKind::file, EntryKind::folder, EntryKind::folder, EntryKind::link, EntryKind::file));
  EXPECT_EQ(zip.find("a.txt")->size, 4);
  EXPECT_FALSE(zip.find("A.TXT"));
}

// An archive with `comment` in its end record.
std::string with_comment(std::string archive, const std::string& comment) {
  // The record's last two bytes hold the comment length, low byte first: 300 is written as 44 and
  // 1. The archive passed in must end in a record without a comment, and the comment must stay
  // below 65,536 bytes.
  archive[archive.size() - 2] = static_cast<char>(comment.size() & 0xFF);
  archive[archive.size() - 1] = static_cast<char>(comment.size() >> 8);
  return archive + comment;
}

TEST(ZipEnd, IsFoundWhereJavaFindsIt) {
  const auto archive = zip_bytes({{"a.txt", "text"}});
  const auto other = zip_bytes({{"b.txt", "more text"}});
  // The comment made of another archive's last 22 bytes, a whole end record, leaves two records
  // that could close the file, hence joined. Behind 70,000 further bytes the record lies out of
  // reach, since a comment has at most 65,535; one line break is merely trailing.
  const std::vector<std::pair<std::string, ZipEnd>> cases{
      {archive, ZipEnd::sole},
      {zip_bytes({}), ZipEnd::sole},
      {with_comment(archive, "made by hand"), ZipEnd::sole},
      {archive + other, ZipEnd::joined},
      {"MZ" + archive, ZipEnd::joined},
      {with_comment(archive, other.substr(other.size() - 22)), ZipEnd::joined},
      {archive + std::string(70'000, 'x'), ZipEnd::none},
      {archive + "\n", ZipEnd::trailing},
      {"not an archive", ZipEnd::none},
      {archive.substr(0, archive.size() - 1), ZipEnd::none},
      {"", ZipEnd::none},
  };
  for (const auto& [bytes, end] : cases)
    EXPECT_EQ(find_zip_end(bytes), end) << bytes.size();
}

// Java takes the sizes from the 64-bit end record that the classic one leads to, and so cannot read such an archive
// behind other bytes.
TEST(ZipEnd, IsFoundBeyondTheClassicRecord) {
  const TempDir folder;
  put_file(folder / "a.txt", "text");
  ASSERT_EQ(run_process({"zip", {"-jqfz", folder / "wide.zip", folder / "a.txt"}}).exit_code, 0);
  const auto wide = read_file(folder / "wide.zip");
  ASSERT_THAT(wide, testing::HasSubstr(std::string("PK\6\6", 4)));
  EXPECT_EQ(find_zip_end(wide), ZipEnd::sole);
  EXPECT_EQ(find_zip_end("#!/bin/sh\n" + wide), ZipEnd::none);
  // The last copy's stored offset, counted from the start of the file, lands on the first copy's
  // 64-bit record, so sizes are found but do not cover the whole.
  EXPECT_EQ(find_zip_end(wide + wide), ZipEnd::joined);
  auto file = File::open(folder / "wide.zip");
  EXPECT_EQ(find_zip_end(file), ZipEnd::sole);
}

TEST(ZipReader, TrustsNeitherDeclaredSizesNorContent) {
  auto zip =
      ZipReader::from_bytes(zip_bytes({{"honest", "12345"},
                                       {.name = "bomb", .content = std::string(1 << 20, 'x'), .declared_size = 1},
                                       {.name = "damaged", .content = "text", .wrong_checksum = true}}));
  EXPECT_EQ(zip.read("honest", 5), "12345");
  EXPECT_EQ(zip.read("missing", 5), std::nullopt);
  EXPECT_FAILS(zip.read("honest", 4), "the archive entry is too large");
  // The limit applies to what is really unpacked: the entry declares one byte but holds 1,048,576.
  EXPECT_FAILS(zip.read("bomb", 100), "the archive entry is too large");
  EXPECT_FAILS(zip.read("damaged", 100), "CRC error");
  // A failed read leaves the reader usable.
  EXPECT_EQ(zip.read("honest", 5), "12345");
}

TEST(ZipReader, RefusesWhatIsNoArchive) {
  const auto whole = zip_bytes({{"a", "text"}});
  for (const auto& bytes : {std::string(), std::string("plain text"), whole.substr(0, whole.size() - 10)})
    EXPECT_FAILS(ZipReader::from_bytes(bytes), "Not a zip archive");
}

TEST(ZipWriter, WritesWhatUnzipAndTheReaderAccept) {
  const TempDir folder;
  const auto large = random_bytes(300'000);
  put_file(folder / "source", large);
  StagedFile staged(folder / "out.zip");
  ZipWriter writer(staged);
  writer.add_file("wörld/region", folder / "source");
  writer.add_bytes("stored", "plain", Compression::store);
  writer.add_bytes("empty", "");
  writer.add_folder("folder");
  // Both refusals must leave the writer able to go on, since the same archive is finished and
  // tested below.
  EXPECT_FAILS(writer.add_bytes("stored", "again"), "File already exists");
  EXPECT_FAILS(writer.add_file("gone", folder / "gone"), "No such file or directory");
  writer.finish();
  staged.commit();

  EXPECT_EQ(run_process({"unzip", {"-t", folder / "out.zip"}}).exit_code, 0);
  // The listing shows `stor` for the uncompressed entry, and a fixed mode and date, whatever time
  // the test runs.
  EXPECT_THAT(run_process({"unzip", {"-ZT", folder / "out.zip"}}).output,
              ContainsRegex("-rw-r--r--[^\n]* stor 19800101.000000 stored"));
  ZipReader zip(folder / "out.zip");
  EXPECT_EQ(zip.read("wörld/region", NO_LIMIT), large);
  EXPECT_EQ(zip.read("empty", NO_LIMIT), "");
  EXPECT_TRUE(zip.find("folder/")->is_folder());
}

TEST(ZipWriter, WritesAnArchiveWithoutEntries) {
  const TempDir folder;
  StagedFile staged(folder / "out.zip");
  ZipWriter(staged).finish();
  EXPECT_EQ(ZipReader(staged.path()).entry_count(), 0);
}

}  // namespace
}  // namespace orvel
