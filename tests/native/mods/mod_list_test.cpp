/*
 * Checks the list of a profile's mods and the actions on it: switching, removing, saved mod
 * profiles and dropped files. A switched-off jar carries the ending .disabled, and the tests
 * mostly judge an action by the file names left in the folder. Saved profiles and sources live in
 * .orvel-mods.json beside the jars, so a damaged or contested file there affects several actions.
 */
#include "mods/mod_list.h"

#include "base/encoding.h"
#include "mods/add_mods.h"
#include "mods/mod_actions.h"
#include "mods/mod_profiles.h"
#include "mods_fixture.h"
#include "settings/settings.h"
#include "support/test_http_server.h"

namespace orvel {
namespace {

using Mods = ModsTest;
using testing::StartsWith;

// Drops ask the maker's service for its mod policy.
class DroppedMods : public ModsTest {
 protected:
  DroppedMods() {
    // The policy is answered by a local server, and the setting has to point there before a test
    // drops anything.
    service.answer("/api/v1/mods/policy", http_answer(200, R"({"blocked": ["XRay"]})"));
    settings_set(app, {{"apiBase", service.url("")}});
  }

  TestHttpServer service;
};

IncomingFile dropped(std::string name, const std::string& bytes) {
  return {std::move(name), bytes.size(), base64_encode(bytes)};
}

TEST(ModNames, FromOutsideAreChecked) {
  for (const auto* name : {"Lamps (1.0)+[fix]_x.jar", "MOD.JAR.DISABLED"}) {
    EXPECT_TRUE(is_valid_mod_file_name(name)) << name;
  }
  // The last name is 256 characters long, one more than common file systems allow.
  for (const auto& name : Texts{"", ".jar", "a.zip", "a.jar.disabled.disabled", "../a.jar", "a\\b.jar", "a#1.jar",
                                "Orvel-Client.jar", "ulmar-client.jarx.jar", std::string(252, 'a') + ".jar"}) {
    EXPECT_FALSE(is_valid_mod_file_name(name)) << name;
  }
}

TEST_F(Mods, ListSaysWhatWillNotLoad) {
  put_mod("beta.jar.DISABLED");
  put_file(mods_dir / "1.jar", forge_jar("Gamma"));
  put_file(mods_dir / "Alpha.jar.jar", "no archive");
  for (const auto* unlisted : {"Orvel-Client.jar.disabled", "readme.txt", "folder.jar/inner.jar"})
    put_mod(unlisted);
  make_symbolic_link(mods_dir / "link.jar", "1.jar");
  put_file(mods_dir / ".orvel-mods.json", R"({"sources": {"beta.jar": {"project": "P", "icon": "https://icon"}}})");

  const auto mods = list_mods(app, PROFILE);
  // The order follows the mods' names without regard to case, not the file names: 1.jar comes last
  // because its mod is called Gamma. The source recorded for beta.jar still applies while the file
  // is switched off.
  ASSERT_EQ(mods.size(), 3);
  EXPECT_EQ(json_text(mods[0]), R"({"file":"Alpha.jar.jar","id":"Alpha","name":"Alpha.jar.jar","version":"",)"
                                R"("description":"This jar isn't a Fabric mod, so the game won't load it.",)"
                                R"("authors":[],"enabled":true,"size":10,"icon":null,"project":null})");
  EXPECT_EQ(std::tie(mods[1].enabled, mods[1].project, mods[1].icon), std::tuple(false, "P", "https://icon"));
  EXPECT_EQ(mods[2].description, "This is a Forge mod, so it won't load on Fabric.");
}

TEST_F(Mods, ADamagedModsFileIsReportedAndKept) {
  put_mod("a.jar");
  // The first text is broken JSON, the second a source without its project, the third a null in
  // place of the profiles. Both actions must fail before they write or delete, or the user's data
  // would be lost.
  for (const auto* text : {"{", R"({"sources": {"a.jar": {}}})", R"({"profiles": null})"}) {
    put_file(mods_dir / ".orvel-mods.json", text);
    EXPECT_FAILS(mods_save_profile(app, PROFILE, "Mine"), StartsWith("The mod profile data is invalid: "));
    EXPECT_FAILS(mods_remove(app, PROFILE, "a.jar"), StartsWith("The mod profile data is invalid: "));
    EXPECT_EQ(read_file(mods_dir / ".orvel-mods.json"), text);
  }
  EXPECT_EQ(files(), Texts{"a.jar"});
}

TEST_F(Mods, OverlappingChangesOfTheModsFileAreAllKept) {
  std::vector<std::jthread> writers;
  for (int index = 0; index < 8; ++index) {
    writers.emplace_back([this, index] { mods_set_profile(app, PROFILE, std::to_string(index), {}); });
  }
  // Destroying a jthread joins it, so all eight writers are done before the count. Each reads the
  // file, adds a profile and writes it back; without taking turns, one would overwrite another's.
  writers.clear();
  EXPECT_EQ(mods_profiles(app, PROFILE).size(), 8);
}

TEST_F(Mods, TogglingNeverReplacesAFile) {
  for (const auto* file : {"a.jar", "b.jar", "B.jar.disabled"})
    put_mod(file);
  // Asking for the state a mod already has is no error.
  mods_toggle(app, PROFILE, "a.jar", true);
  EXPECT_FALSE(mods_toggle(app, PROFILE, "a.jar", false).front().enabled);
  // B.jar.disabled stands in the way although it differs in case, even where the file system would
  // allow both.
  EXPECT_FAILS(mods_toggle(app, PROFILE, "b.jar", false), "A mod named b.jar.disabled already exists.");
  EXPECT_FAILS(mods_toggle(app, PROFILE, "c.jar", false), StartsWith("Could not change the mod's enabled state: "));
  EXPECT_FAILS(mods_toggle(app, PROFILE, "../mods/b.jar", false), "That isn't one of your mods.");
  EXPECT_EQ(files(), (Texts{"B.jar.disabled", "a.jar.disabled", "b.jar"}));
}

TEST_F(Mods, ProfilesAreCleanedAndLimited) {
  const std::string name(24, 'n');
  // The name is trimmed and then cut to 24 characters, which drops "more". b.jar.disabled and
  // b.jar are the same mod, so it is kept once, at its first place.
  EXPECT_EQ(mods_set_profile(app, PROFILE, " " + name + "more", {"b.jar.disabled", "a.jar", "b.jar"}),
            (ModProfiles{{name, {"b.jar", "a.jar"}}}));
  EXPECT_FAILS(mods_set_profile(app, PROFILE, " \t", {}), "Give the profile a name.");
  EXPECT_FAILS(mods_set_profile(app, PROFILE, "Bad", {"a/b.jar"}), "That isn't one of your mods.");
  EXPECT_FAILS(mods_apply_profile(app, PROFILE, "Bad"), "That profile doesn't exist.");

  // These eleven and the one above make 12, the limit. Saving under a name already in use still
  // works then, and with no mods in the folder it replaces the old list by an empty one.
  for (int index = 1; index < 12; ++index)
    mods_save_profile(app, PROFILE, std::to_string(index));
  EXPECT_FAILS(mods_set_profile(app, PROFILE, "13", {}), "You can keep up to 12 modpacks.");
  EXPECT_FAILS(mods_save_profile(app, PROFILE, "13"), "You can keep up to 12 profiles.");
  EXPECT_EQ(mods_save_profile(app, PROFILE, name).at(name), Texts{});
  EXPECT_EQ(mods_delete_profile(app, PROFILE, name).size(), 11);
}

TEST_F(Mods, ProfilesSwitchJarsOfAnyName) {
  // The byte \xe9 isn't valid UTF-8 here, so the name must pass through the saved profile unharmed
  // to be found again.
  const Texts saved{"Bob's Map.jar", "a.jar.disabled", "caf\xe9.jar"};
  for (const auto& file : saved)
    put_file(mods_dir / file);
  mods_save_profile(app, PROFILE, "Saved");
  mods_set_profile(app, PROFILE, "Other", {"a.jar", "absent.jar"});

  // Applying switches on the listed jars and switches off the rest; absent.jar is listed but has
  // no file and is passed over.
  mods_apply_profile(app, PROFILE, "Other");
  EXPECT_EQ(files(), (Texts{"Bob's Map.jar.disabled", "a.jar", "caf\xe9.jar.disabled"}));
  mods_apply_profile(app, PROFILE, "Saved");
  EXPECT_EQ(files(), saved);
}

TEST_F(DroppedMods, OnlyGenuineNewModsAreAdded) {
  put_file(mods_dir / "taken.jar", "mine");
  put_mod("new.jar.disabled");
  const auto jar = fabric_jar("good");
  // New.JAR takes the place of the switched-off new.jar, while Taken.jar meets one that is
  // switched on and is refused. size.jar declares one byte more than it holds, and wrapped.jar
  // ends its base64 with a line break.
  const std::vector<IncomingFile> sent{
      dropped("New.JAR", jar),
      dropped("Taken.jar", jar),
      dropped("../out.jar", jar),
      dropped("off.jar.disabled", jar),
      dropped("forge.jar", forge_jar("forge")),
      dropped("client.jar", fabric_jar("ORVEL")),
      dropped("blocked.jar", fabric_jar("xray")),
      dropped("bundle.jar", bundling_jar("xray")),
      dropped("twice.jar", doubled_jar("good", "xray")),
      dropped("plain.jar", zip_bytes({{"a.txt", "a"}})),
      dropped("empty.jar", ""),
      {"size.jar", jar.size() + 1, base64_encode(jar)},
      {"wrapped.jar", jar.size(), base64_encode(jar) + "\n"},
  };
  const auto result = mods_add_files(app, PROFILE, sent);
  EXPECT_EQ(result.added, Texts{"New.JAR"});
  // Every file but the first is rejected; the blocked and doubtful ones are counted here as well.
  EXPECT_EQ(result.rejected.size(), sent.size() - 1);
  EXPECT_EQ(result.blocked, (Texts{"blocked.jar", "bundle.jar"}));
  EXPECT_EQ(result.doubtful, Texts{"twice.jar"});
  EXPECT_EQ(files(), (Texts{"New.JAR", "taken.jar"}));
  EXPECT_EQ(read_file(mods_dir / "New.JAR"), jar);
  EXPECT_EQ(read_file(mods_dir / "taken.jar"), "mine");
}

TEST_F(DroppedMods, OnlyTheFirstFiftyDroppedFilesCount) {
  // Files that are no mods use up places too: 49 of them leave room for 50.jar, and 51.jar is
  // over.
  std::vector<IncomingFile> sent(49, dropped("junk.txt", "junk"));
  sent.push_back(dropped("50.jar", fabric_jar("a")));
  sent.push_back(dropped("51.jar", fabric_jar("b")));
  EXPECT_EQ(mods_add_files(app, PROFILE, sent).added, Texts{"50.jar"});
}

}  // namespace
}  // namespace orvel
