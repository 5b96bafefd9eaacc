// The names that mods are published under, on every road that a jar takes into and through a profile.
#include "base/encoding.h"
#include "mods/add_mods.h"
#include "mods/bisect/bisect.h"
#include "mods/launcher_import.h"
#include "mods/mod_actions.h"
#include "mods/mod_dependents.h"
#include "mods/mod_names.h"
#include "mods/mod_profiles.h"
#include "mods/modpacks/pack_path.h"
#include "mods/mods_signature.h"
#include "mods_fixture.h"
#include "settings/settings.h"
#include "support/test_http_server.h"

namespace orvel {
namespace {

constexpr const char* FORGE_PROFILE = "1.12.2-forge";
// "!" puts a library first in the loading order of that Forge era.
constexpr const char* LIBRARY = "!mixinbooter-10.6.jar";
constexpr const char* SECOND_LIBRARY = "!configanytime-3.0.jar";

// A jar of that era, described by the old Forge descriptor.
std::string old_forge_jar(const std::string& id) {
  // The doubled braces are fmt's way of writing single ones. The id goes into the JSON unescaped,
  // so it must not hold quotes or backslashes.
  return zip_bytes({{"mcmod.info", fmt::format(R"([{{"modid": "{}", "name": "{}", "version": "1.0"}}])", id, id)}});
}

TEST(PublishedNames, SafeOnesAreTakenAndUnsafeOnesRefused) {
  // Each as mods are published, with a character or a shape that a narrower rule would refuse.
  for (const std::string name :
       {"!mixinbooter-10.6.jar", "Pam's HarvestCraft 1.12.2zg.jar", "fabric-api-0.92.2+1.20.1.jar",
        "[1.12.2]bspkrscore-universal-7.6.0.1.jar", "Botania r1.10-363.jar", "sodium-fabric-0.5.11+mc1.20.1.JAR",
        "Chisels & Bits, 1.12.2-14.33.jar", "更多物品-1.12.2.jar", "E\u0301pique-1.0.jar", "Épique-1.0.jar"}) {
    // A mod that is switched off is the same file with ".disabled" after its name, so both forms
    // must pass. The pack path is tried with the plain name only, as packs may not carry disabled
    // jars.
    EXPECT_TRUE(is_valid_mod_file_name(name)) << name;
    EXPECT_TRUE(is_valid_mod_file_name(name + ".disabled")) << name;
    EXPECT_TRUE(pack_relative_path("mods/" + name)) << name;
  }
  // The name with a null character needs its length of 8 spelled out, or the string would end
  // after "mod". U+202E reverses the text shown after it, which can disguise an ending, U+200B is
  // invisible, and \xC3 alone is the start of an unfinished UTF-8 character.
  for (const auto& name : Texts{".jar",        ".!mixinbooter.jar", "mod..jar",
                                "../mod.jar",  "a/mod.jar",         "a\\mod.jar",
                                "mod\t.jar",   "mod\n.jar",         std::string("mod\0.jar", 8),
                                "mod\x7f.jar", "mod\".jar",         "mod*.jar",
                                "mod?.jar",    "mod:.jar",          "mod<1>.jar",
                                "mod|.jar",    "mod\u202Eraj.jar",  "mod\u200B.jar",
                                "mod\xC3.jar", "mod%2e.jar",        "mod=1.jar"}) {
    EXPECT_FALSE(is_valid_mod_file_name(name)) << name;
    EXPECT_FALSE(pack_relative_path("mods/" + name)) << name;
  }
}

using FolderNames = ModsTest;

// Names found in players' folders, which no publisher's rule would give a new file: each one the list shows can be
// switched, kept in a profile and removed.
TEST_F(FolderNames, EveryListedNameTakesEveryRoadOfTheModsPage) {
  for (const std::string name :
       {"Sodium#fix.jar", "100%speed.jar", "100%25speed.jar", "a=b.jar", "🔥fire-1.0.jar", "what?.jar",
        "say \"hi\" <now>|*.jar", "mod..jar", ".hidden.JAR", "mod\u202Eraj.jar"}) {
    // Each round must leave the folder without mods, because the next one takes the first entry of
    // the list as its own and compares with the signature of an empty folder.
    const auto empty = mods_signature(mods_dir);
    // For ".hidden.JAR" the part before the first dot is empty, so that jar's descriptor has an
    // empty id, and the list must show the file all the same.
    put_mod(name);
    ASSERT_EQ(list_mods(app, PROFILE).at(0).file, name);
    EXPECT_NE(mods_signature(mods_dir), empty) << name;
    EXPECT_THAT(mods_dependents(app, PROFILE, name), testing::IsEmpty()) << name;
    // A profile keeps the mod's plain name and not its current state, so the ".disabled" given
    // here is gone when the profile is read back.
    mods_set_profile(app, PROFILE, "Mine", {name + ".disabled"});
    EXPECT_EQ(mods_profiles(app, PROFILE).at("Mine"), Texts{name});

    EXPECT_FALSE(mods_toggle(app, PROFILE, name, false).at(0).enabled) << name;
    EXPECT_EQ(files(), Texts{name + ".disabled"});
    EXPECT_TRUE(mods_toggle(app, PROFILE, name + ".disabled", true).at(0).enabled) << name;
    // Switched off again so that applying the profile has something to do: "Mine" names this mod,
    // and must bring it back.
    mods_toggle(app, PROFILE, name, false);
    mods_apply_profile(app, PROFILE, "Mine");
    EXPECT_EQ(files(), Texts{name});

    EXPECT_THAT(mods_remove(app, PROFILE, name), testing::IsEmpty()) << name;
    EXPECT_EQ(files(), Texts{});
    // The removed jar must lie in the desktop's trash under its own name, not a cleaned-up one.
    EXPECT_TRUE(is_file(app.folders.data_home / "Trash/files" / name)) << name;
  }
}

// As an archive made on another system leaves them: "café" in Latin-1.
TEST_F(FolderNames, ANameThatIsNoUtf8IsTakenAsTheListGivesIt) {
  // The byte \xe9 alone is not valid UTF-8, so the list shows U+FFFD in its place. The actions
  // have to find the real file from that shown text, and renaming must keep the original byte.
  put_file(mods_dir / "caf\xe9.jar", fabric_jar("cafe"));
  const auto listed = list_mods(app, PROFILE).at(0).file;
  EXPECT_EQ(listed, "caf\uFFFD.jar");
  mods_toggle(app, PROFILE, listed, false);
  EXPECT_EQ(files(), Texts{"caf\xe9.jar.disabled"});
  mods_toggle(app, PROFILE, listed + ".disabled", true);
  EXPECT_EQ(files(), Texts{"caf\xe9.jar"});

  // Once two entries read the same, neither is taken for the other.
  put_file(mods_dir / "caf\xe8.jar", fabric_jar("cafe"));
  EXPECT_THROW(mods_toggle(app, PROFILE, listed, false), Error);
  EXPECT_THROW(mods_remove(app, PROFILE, listed), Error);
  // With only one file left that reads this way, the listed name is unambiguous again and the
  // removal goes through.
  std::filesystem::remove(mods_dir / "caf\xe8.jar");

  mods_remove(app, PROFILE, listed);
  EXPECT_EQ(files(), Texts{});
}

TEST_F(FolderNames, NoNameFromAPageReachesBeyondOneJarOfTheFolder) {
  put_mod("b.jar");
  // b.jar exists, so names such as "../mods/b.jar" or "C:b.jar" would hit it if they were cut down
  // to their last part instead of refused. 252 letters and ".jar" make 256 bytes, one more than
  // the 255 that Linux file systems commonly allow. The two client jars at the end have a proper
  // shape and are refused for what they name.
  for (const auto& name :
       Texts{"", ".", "..", "a/b.jar", "../mods/b.jar", "folder.jar/inner.jar", "a\\b.jar", "C:b.jar",
             std::string("b\0.jar", 6), "b\t.jar", "b\n.jar", "b\x7f.jar", "b\u0085.jar", "b\xC3.jar",
             std::string(252, 'b') + ".jar", "b.zip", "b.jar.bak", "Orvel-Client.jar", "ulmar-client.jar.disabled"}) {
    EXPECT_FAILS(mods_toggle(app, PROFILE, name, false), "That isn't one of your mods.") << name;
    EXPECT_FAILS(mods_remove(app, PROFILE, name), "That isn't one of your mods.") << name;
    EXPECT_FAILS(mods_dependents(app, PROFILE, name), "That isn't one of your mods.") << name;
    EXPECT_FAILS(mods_set_profile(app, PROFILE, "Bad", {name}), "That isn't one of your mods.") << name;
  }
  // What the list leaves out, though its name would do.
  put_file(mods_dir / "folder.jar/inner.jar");
  make_symbolic_link(mods_dir / "link.jar", mods_dir / "b.jar");
  for (const auto* name : {"folder.jar", "link.jar"}) {
    // These names pass as names, so the refusal rests on what lies in the folder: toggling finds
    // no such mod in the list, and removing objects to the kind of file.
    EXPECT_FAILS(mods_toggle(app, PROFILE, name, false), "That isn't one of your mods.") << name;
    EXPECT_FAILS(mods_remove(app, PROFILE, name), "Choose a regular mod file to move to the trash.") << name;
  }
  // Nothing was renamed or removed by the refused calls, and the attempts to save "Bad" left no
  // profile behind.
  EXPECT_EQ(files(), (Texts{"b.jar", "folder.jar", "link.jar"}));
  EXPECT_TRUE(is_file(mods_dir / "folder.jar/inner.jar"));
  EXPECT_TRUE(mods_profiles(app, PROFILE).empty());
}

class PublishedNameRoads : public ModsTest {
 protected:
  // The app is pointed at a local server whose policy blocks nothing, so the tests need no
  // network. The members are built before this body runs, so the server already has an address to
  // give.
  PublishedNameRoads() {
    service.answer("/api/v1/mods/policy", http_answer(200, R"({"blocked": []})"));
    settings_set(app, {{"apiBase", service.url("")}});
  }

  // files() reads the folder of PROFILE; this is its counterpart for the Forge profile.
  Texts forge_files() const {
    auto names = list_names(forge_mods);
    std::erase(names, ".orvel-mods.json");
    return names;
  }

  TestHttpServer service;
  RunningGames games;
  const Path forge_mods = instance_mods_dir(app, FORGE_PROFILE);
};

TEST_F(PublishedNameRoads, ANameWithAnExclamationMarkTakesEveryRoad) {
  const auto jar = old_forge_jar("mixinbooter");
  // The size is that of the jar itself, not of its longer base64 text.
  const auto added = mods_add_files(app, FORGE_PROFILE, {{LIBRARY, jar.size(), base64_encode(jar)}});
  EXPECT_EQ(added.added, Texts{LIBRARY});

  const auto other_launcher = app.folders.home / "curseforge/minecraft/Instances/Golden Age";
  // The other launcher's instance file lies beside its mods folder and names the game version,
  // which here matches the profile's.
  put_file(other_launcher / "minecraftinstance.json", R"({"gameVersion": "1.12.2"})");
  put_file(other_launcher / "mods" / SECOND_LIBRARY, old_forge_jar("configanytime"));
  EXPECT_EQ(import_launcher_mods(app, FORGE_PROFILE, other_launcher / "mods", {}).added, Texts{SECOND_LIBRARY});

  mods_toggle(app, FORGE_PROFILE, LIBRARY, false);
  EXPECT_EQ(forge_files(), (Texts{SECOND_LIBRARY, std::string(LIBRARY) + ".disabled"}));
  mods_toggle(app, FORGE_PROFILE, std::string(LIBRARY) + ".disabled", true);
  // The profile leaves LIBRARY out, so applying it must switch that jar off and leave the other
  // one on.
  mods_set_profile(app, FORGE_PROFILE, "Without", {SECOND_LIBRARY});
  mods_apply_profile(app, FORGE_PROFILE, "Without");
  EXPECT_EQ(forge_files(), (Texts{SECOND_LIBRARY, std::string(LIBRARY) + ".disabled"}));
  // Both mods have to be on before the search starts, so that it has two to halve.
  mods_toggle(app, FORGE_PROFILE, std::string(LIBRARY) + ".disabled", true);

  const auto status = bisect_start(app, games, FORGE_PROFILE);
  // Of two mods, one is under test at a time. Stopping must then bring back the one that was set
  // aside, or the list below would show it disabled.
  EXPECT_EQ(status.testing.size(), 1);
  bisect_stop(app, games, false);
  EXPECT_EQ(forge_files(), (Texts{SECOND_LIBRARY, LIBRARY}));

  mods_remove(app, FORGE_PROFILE, SECOND_LIBRARY);
  EXPECT_EQ(forge_files(), Texts{LIBRARY});
}

// A jar that a new file may not be named as is refused for its name, not called a file that is no mod; a published
// name beside it is taken, and a file that is no jar stays no mod.
TEST_F(PublishedNameRoads, ANewFileIsRefusedForItsNameAndSaysSo) {
  const Texts misnamed{"Sodium#fix.jar", "100%speed.jar", "🔥fire-1.0.jar", ".hidden.jar", "mod..jar", "what?.jar"};
  const std::string published = "fabric-api-0.92.2+1.20.1.jar";
  const auto jar = fabric_jar("lamps");
  std::vector<IncomingModFile> dropped;
  for (const auto& name : misnamed) {
    dropped.push_back({name, jar.size(), base64_encode(jar)});
  }
  dropped.push_back({published, jar.size(), base64_encode(jar)});
  // The content is a real jar, so only the name can make this file no mod.
  dropped.push_back({"notes.txt", jar.size(), base64_encode(jar)});
  const auto drop = mods_add_files(app, PROFILE, dropped);
  EXPECT_EQ(drop.added, Texts{published});
  EXPECT_EQ(drop.misnamed, misnamed);
  // Misnamed files count as rejected too: six of them and notes.txt make seven, while `misnamed`
  // leaves notes.txt out.
  EXPECT_EQ(drop.rejected.size(), misnamed.size() + 1);
  EXPECT_EQ(files(), Texts{published});

  // The jar just added has to go first, so that the import can add the same name afresh.
  std::filesystem::remove(mods_dir / published);
  const auto other_launcher = app.folders.home / "curseforge/minecraft/Instances/Lamps";
  put_file(other_launcher / "minecraftinstance.json", R"({"gameVersion": "1.20.1"})");
  for (const auto& name : misnamed) {
    put_file(other_launcher / "mods" / name, jar);
  }
  put_file(other_launcher / "mods" / published, jar);
  auto import = import_launcher_mods(app, PROFILE, other_launcher / "mods", {});
  EXPECT_EQ(import.added, Texts{published});
  // The import's order isn't relied on, unlike that of the dropped files above. Sorting goes by
  // bytes, which puts "." before digits, capitals before small letters and the emoji last.
  std::ranges::sort(import.misnamed);
  EXPECT_EQ(import.misnamed,
            (Texts{".hidden.jar", "100%speed.jar", "Sodium#fix.jar", "mod..jar", "what?.jar", "🔥fire-1.0.jar"}));
  EXPECT_EQ(files(), Texts{published});
}

}  // namespace
}  // namespace orvel
