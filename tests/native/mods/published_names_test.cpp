// The names that mods are published under, on every road that a jar takes into and through a profile.
#include "base/encoding.h"
#include "mods/add_mods.h"
#include "mods/bisect/bisect.h"
#include "mods/launcher_import.h"
#include "mods/mod_actions.h"
#include "mods/mod_names.h"
#include "mods/mod_profiles.h"
#include "mods/modpacks/pack_path.h"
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
  return zip_bytes({{"mcmod.info", fmt::format(R"([{{"modid": "{}", "name": "{}", "version": "1.0"}}])", id, id)}});
}

TEST(PublishedNames, SafeOnesAreTakenAndUnsafeOnesRefused) {
  // Each as mods are published, with a character or a shape that a narrower rule would refuse.
  for (const std::string name :
       {"!mixinbooter-10.6.jar", "Pam's HarvestCraft 1.12.2zg.jar", "fabric-api-0.92.2+1.20.1.jar",
        "[1.12.2]bspkrscore-universal-7.6.0.1.jar", "Botania r1.10-363.jar", "sodium-fabric-0.5.11+mc1.20.1.JAR",
        "Chisels & Bits, 1.12.2-14.33.jar", "更多物品-1.12.2.jar", "E\u0301pique-1.0.jar", "Épique-1.0.jar"}) {
    EXPECT_TRUE(is_valid_mod_file_name(name)) << name;
    EXPECT_TRUE(is_valid_mod_file_name(name + ".disabled")) << name;
    EXPECT_TRUE(pack_relative_path("mods/" + name)) << name;
  }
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

class PublishedNameRoads : public ModsTest {
 protected:
  PublishedNameRoads() {
    service.answer("/api/v1/mods/policy", http_answer(200, R"({"blocked": []})"));
    settings_set(app, {{"apiBase", service.url("")}});
  }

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
  const auto added = mods_add_files(app, FORGE_PROFILE, {{LIBRARY, jar.size(), base64_encode(jar)}});
  EXPECT_EQ(added.added, Texts{LIBRARY});

  const auto other_launcher = app.folders.home / "curseforge/minecraft/Instances/Golden Age";
  put_file(other_launcher / "minecraftinstance.json", R"({"gameVersion": "1.12.2"})");
  put_file(other_launcher / "mods" / SECOND_LIBRARY, old_forge_jar("configanytime"));
  EXPECT_EQ(import_launcher_mods(app, FORGE_PROFILE, other_launcher / "mods", {}).added, Texts{SECOND_LIBRARY});

  mods_toggle(app, FORGE_PROFILE, LIBRARY, false);
  EXPECT_EQ(forge_files(), (Texts{SECOND_LIBRARY, std::string(LIBRARY) + ".disabled"}));
  mods_toggle(app, FORGE_PROFILE, std::string(LIBRARY) + ".disabled", true);
  mods_set_profile(app, FORGE_PROFILE, "Without", {SECOND_LIBRARY});
  mods_apply_profile(app, FORGE_PROFILE, "Without");
  EXPECT_EQ(forge_files(), (Texts{SECOND_LIBRARY, std::string(LIBRARY) + ".disabled"}));
  mods_toggle(app, FORGE_PROFILE, std::string(LIBRARY) + ".disabled", true);

  const auto status = bisect_start(app, games, FORGE_PROFILE);
  EXPECT_EQ(status.testing.size(), 1);
  bisect_stop(app, games, false);
  EXPECT_EQ(forge_files(), (Texts{SECOND_LIBRARY, LIBRARY}));

  mods_remove(app, FORGE_PROFILE, SECOND_LIBRARY);
  EXPECT_EQ(forge_files(), Texts{LIBRARY});
}

}  // namespace
}  // namespace orvel
