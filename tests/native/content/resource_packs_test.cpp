/*
 * Tests how a profile's resource packs are described, listed, added and moved to the trash. Each
 * test on the folder fills it with archives, folders or links, calls the function under test and
 * compares the entries it returns with what is left on disk.
 */
#include "content/resource_packs.h"

#include "base/encoding.h"
#include "content/pack_description.h"
#include "content_fixture.h"
#include "support/pictures.h"

namespace orvel {
namespace {

const std::string METADATA = R"({"pack": {"description": "Nice"}})";

class ResourcePacks : public ContentTest {
 protected:
  const Path folder = profile / "resourcepacks";
};

// The size counts the raw bytes, not the longer base64 text.
IncomingFile dropped(std::string name, const std::string& bytes) {
  return {std::move(name), bytes.size(), base64_encode(bytes)};
}

TEST(PackDescription, IsPlainTrimmedAndShort) {
  // Parts are joined before the codes are stripped: "AB§éC" loses the sign and the whole two-byte
  // é after it, which gives ABC. The bare 7 adds nothing.
  const std::pair<const char*, const char*> cases[] = {
      {R"("  §aHello §lWorld §")", "Hello World"},
      {R"(["", {"text": "A", "extra": [{"text": "B§"}, 7]}, "éC"])", "ABC"},
      {R"({"translate": "pack.name"})", ""},
  };
  for (const auto& [component, text] : cases)
    EXPECT_EQ(pack_description(parse_json(component)), text);
  // The limit counts characters, not bytes: é takes two bytes but counts once, so 499 of the x fit
  // beside it.
  EXPECT_EQ(pack_description("é" + std::string(600, 'x')), "é" + std::string(499, 'x'));
}

TEST_F(ResourcePacks, ListsZipsAndFoldersAndSkipsTheRest) {
  // The icons of C and b differ by one byte: 262,143 bytes are still shown, 262,144 are not.
  put_zip(folder / "C.ZIP", {{"pack.png", small_png(262'143 - small_png().size())}});
  put_file(folder / "b/pack.mcmeta", METADATA);
  put_file(folder / "b/pack.png", small_png(262'144 - small_png().size()));
  put_file(folder / "broken.zip", "no archive");
  put_zip(folder / "outsized.zip", {{"pack.png", png_declaring_size(20'000, 20'000)}});
  put_file(folder / "notes.txt");
  make_symbolic_link(folder / "linked", "b");

  const auto packs = packs_list(app, PROFILE);
  ASSERT_EQ(column(packs, &ResourcePackEntry::name), (Texts{"b", "C", "outsized"}));
  EXPECT_EQ(packs[0].description, "Nice");
  EXPECT_EQ(packs[0].size, METADATA.size() + 262'144);
  EXPECT_FALSE(packs[0].icon);
  EXPECT_TRUE(packs[1].icon);
  EXPECT_FALSE(packs[2].icon);
  EXPECT_FAILS(packs_list(app, "1..2"), "Choose a valid Minecraft profile.");
}

TEST_F(ResourcePacks, EntriesThatLieAboutTheirSizeCountAsAbsent) {
  // Spaces after JSON are legal, so a reader that ignored the real size would still find the
  // description "Nice".
  const std::string padding(2 << 20, ' ');
  put_zip(folder / "liar.zip", {{.name = "pack.mcmeta", .content = METADATA + padding, .declared_size = 10},
                                {.name = "pack.png", .content = padding, .declared_size = 10}});
  const auto pack = packs_list(app, PROFILE).at(0);
  EXPECT_EQ(pack.description, "");
  EXPECT_FALSE(pack.icon);
}

TEST_F(ResourcePacks, AddsOnlyTheFirstFiftyAndReplacesNothing) {
  const auto pack = zip_bytes({{"pack.mcmeta", METADATA}});
  put_file(folder / "taken.zip", "mine");
  // Refused in turn: a name already taken, a path, a wrong extension, bytes that are no archive,
  // and metadata below the top level.
  std::vector files{dropped("taken.zip", pack), dropped("../out.zip", pack), dropped("pack.jar", pack),
                    dropped("text.zip", "text"), dropped("deep.zip", zip_bytes({{"a/pack.mcmeta", METADATA}}))};
  auto rejected = column(files, &IncomingFile::name);
  // Adds 5.zip to 50.zip, which makes 51 files. Refused files use up places too, so 50 less the 5
  // above leaves 45 added.
  while (files.size() <= 50)
    files.push_back(dropped(fmt::format("{}.zip", files.size()), pack));
  rejected.push_back("50.zip");

  const auto result = packs_add_files(app, PROFILE, files);
  EXPECT_EQ(result.rejected, rejected);
  EXPECT_EQ(result.added.size(), 45u);
  EXPECT_EQ(result.packs.size(), 45u);
  EXPECT_EQ(read_file(folder / "taken.zip"), "mine");
}

TEST_F(ResourcePacks, OnlyRegularPacksGoToTheTrash) {
  put_file(folder / "pack/pack.mcmeta");
  make_symbolic_link(folder / "link", "pack");
  for (const auto* name : {"", "..", "a/b", "a\\b", "ab:c"})
    EXPECT_FAILS(packs_remove(app, PROFILE, name), "That file isn't here.");
  EXPECT_FAILS(packs_remove(app, PROFILE, "gone"), "That file isn't here anymore.");
  EXPECT_FAILS(packs_remove(app, PROFILE, "link"), "Choose a regular resource pack to move to the trash.");
  // The returned list is empty although the link is still in the folder, because links aren't
  // listed.
  EXPECT_TRUE(packs_remove(app, PROFILE, "pack").empty());
  EXPECT_EQ(trashed(), Texts{"pack"});
}

}  // namespace
}  // namespace orvel
