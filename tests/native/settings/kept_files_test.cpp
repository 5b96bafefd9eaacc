/*
 * Checks what happens when a small settings file turns out damaged: it is renamed with a
 * timestamp, the user is told once and the read returns nothing. A missing file also reads as
 * nothing but gives no notice. A path that cannot be read at all is an error and stays where it
 * is, since that does not show its content to be bad.
 */
#include "settings/kept_files.h"

#include "base/json_record.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::SizeIs;

class KeptFiles : public AppTest {
 protected:
  // The limit of 64 bytes is small so that a test can exceed it with a short text.
  std::optional<std::vector<std::string>> read() {
    return read_kept_file(app, file, 64, [](const std::string& text) { return parse_record<Names>(text); });
  }

  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : list_folder_sorted(file.parent_path()))
      found.push_back(entry.name);
    return found;
  }

  using Names = std::vector<std::string>;
  Path file = home / "kept" / "names.json";
};

TEST_F(KeptFiles, ADamagedFileIsSetAsideOnceAndTheReadGoesOnWithout) {
  // Valid JSON of 65 bytes, 61 letters and 4 of punctuation, so only the limit can make it
  // damaged.
  const auto oversized = R"([")" + std::string(61, 'a') + R"("])";
  size_t told = 0;
  for (const auto& damaged : {std::string(R"(["a", )"), std::string(), std::string("\x00garbage", 8),
                              std::string(R"({"a": 1})"), std::string("[1]"), oversized}) {
    put_file(file, damaged);
    EXPECT_EQ(read(), std::nullopt);
    // A single name in the folder also proves that the original was moved and not copied.
    ASSERT_THAT(names(), ElementsAre(MatchesRegex(R"(names\.damaged-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}\.json)")));
    const auto aside = file.parent_path() / names().front();
    EXPECT_EQ(read_file(aside), damaged);
    const auto notices = output.where("desktop", "notify");
    ASSERT_THAT(notices, SizeIs(++told));
    EXPECT_THAT(notices.back()["body"].get<std::string>(), HasSubstr(aside.string()));

    // The file is gone now, so a second read must not repeat the notice.
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_THAT(output.where("desktop", "notify"), SizeIs(told));
    // Without this the next round would find two files in the folder.
    remove_entry(aside);
  }
}

TEST_F(KeptFiles, AGoodFileIsReadAndASecondDamageTheSameSecondGetsANameOfItsOwn) {
  put_file(file, R"(["a"])");
  EXPECT_THAT(read().value(), ElementsAre("a"));
  for (const auto* damaged : {"{", "}"}) {
    put_file(file, damaged);
    // Both damages fall in the same second and would get the same name. The second takes -2 and
    // must not overwrite the first.
    EXPECT_EQ(read(), std::nullopt);
  }
  // "-" sorts before ".".
  ASSERT_THAT(names(), ElementsAre(MatchesRegex(R"(names\.damaged-[0-9-]+-2\.json)"), testing::_));
  EXPECT_EQ(read_file(file.parent_path() / names().front()), "}");
}

TEST_F(KeptFiles, AFileThatAnotherReadMovedFirstIsNoFailure) {
  EXPECT_EQ(set_damaged_file_aside(app, file), std::nullopt);
  EXPECT_THAT(output.where("desktop", "notify"), SizeIs(0));
}

TEST_F(KeptFiles, AFileThatCannotBeReadFailsAndStays) {
  // A folder in the file's place makes the read itself fail, which must not be mistaken for
  // damaged content.
  create_folders(file / "inside");
  EXPECT_FAILS(read(), testing::Not(testing::IsEmpty()));
  EXPECT_THAT(names(), ElementsAre("names.json"));
  EXPECT_THAT(output.where("desktop", "notify"), SizeIs(0));
}

}  // namespace
}  // namespace orvel
