/*
 * Tests choosing and removing shader packs. The choice is stored in the profile's Iris settings
 * file, which selecting rewrites and removing the active pack clears.
 */
#include "content/shaders.h"

#include "content_fixture.h"

namespace orvel {
namespace {

class Shaders : public ContentTest {
 protected:
  const Path packs = profile / "shaderpacks";
  const Path settings = profile / "config/iris.properties";
};

TEST_F(Shaders, SelectingKeepsTheKeysThatAreIrisOwn) {
  // Of the two values for a the later wins, the comment and the line without an equals sign are
  // dropped, and x=1=2 splits at its first sign. The result is sorted, with plain line feeds.
  put_file(settings, "a=1\r\n # c=1\r\n b = 2 \r\nnoequals\r\nx=1=2\r\na=3\nenableShaders=false");
  for (const auto* file : {"b.zip", "A (1).Zip", "Cfg/file", "notes.txt", ".zip"})
    put_file(packs / file);

  const auto status = shaders_select(app, PROFILE, "b.zip");
  // Sorted without regard to case. A folder counts as a pack, a bare .zip doesn't.
  EXPECT_EQ(status.packs, (Texts{"A (1).Zip", "b.zip", "Cfg"}));
  EXPECT_EQ(status.active, "b.zip");
  EXPECT_EQ(read_file(settings),
            "# Iris settings (written by the Orvel launcher)\na=3\nb=2\nenableShaders=true\nshaderPack=b.zip\nx=1=2\n");

  EXPECT_EQ(shaders_remove(app, PROFILE, "A (1).Zip").active, "b.zip");
  EXPECT_FALSE(shaders_remove(app, PROFILE, "b.zip").active);
}

TEST_F(Shaders, OnlyAHarmlessNameOfAPackThatIsThereIsAccepted) {
  // The version is checked before the name, which is invalid as well.
  EXPECT_FAILS(shaders_select(app, "1.20.5", ".."), "Shaders are available on 1.20.4 and 1.21.11.");
  const std::pair<const char*, const char*> cases[] = {
      {"../pack.zip", "Invalid shader pack name."},       {"C:pack.zip", "Invalid shader pack name."},
      {"pack.rar", "That isn't a shader pack ZIP file."}, {"a\nkey=b.zip", "That isn't a shader pack ZIP file."},
      {"gone.zip", "That shader pack isn't downloaded."},
  };
  // Selecting and removing share the same checks, and no refused call creates the settings file.
  for (const auto& test : cases) {
    EXPECT_FAILS(shaders_select(app, PROFILE, test.first), test.second);
    EXPECT_FAILS(shaders_remove(app, PROFILE, test.first), test.second);
  }
  EXPECT_FALSE(path_exists(settings));
}

}  // namespace
}  // namespace orvel
