/*
 * Sets up the folders of other launchers in a test home, then checks which instances are found and
 * which of their jars an import copies. An import accepts just a source folder that the same
 * detection finds, so its tests use an instance's mods folder.
 */
#include "mods/launcher_import.h"

#include "mods/other_launchers.h"
#include "mods_fixture.h"

namespace orvel {
namespace {

class OtherLaunchers : public ModsTest {
 protected:
  // One line per instance: launcher, name, game version or ? if unknown, and the number of mods.
  Texts found() const {
    Texts lines;
    for (const auto& instance : mods_launchers(app.folders)) {
      lines.push_back(
          fmt::format("{}/{}/{}/{}", instance.launcher, instance.name, instance.mc.value_or("?"), instance.mods));
    }
    return lines;
  }

  const Path multi_root = app.folders.data_home / "PrismLauncher/instances";
  const Path curse = app.folders.home / "curseforge/minecraft/Instances/Sky";
};

TEST_F(OtherLaunchers, AreFoundInAllThreeLayouts) {
  const auto flatpak = app.folders.home / ".var/app/com.modrinth.ModrinthApp/data/ModrinthApp/profiles/Cosy";
  // In Both, minecraft is taken over .minecraft, so c.jar isn't counted and the total is 2. Off
  // has no jar switched on and Linked is a link, so neither is listed.
  for (const auto* file : {"Both/minecraft/mods/a.JAR", "Both/minecraft/mods/b.jar", "Both/.minecraft/mods/c.jar",
                           "Dotted/.minecraft/mods/a.jar", "Off/minecraft/mods/a.jar.disabled"}) {
    put_file(multi_root / file);
  }
  make_symbolic_link(multi_root / "Linked", multi_root / "Both");
  put_file(multi_root / "Both/mmc-pack.json",
           R"({"components": [{"uid": "org.lwjgl3", "version": "3"}, {"uid": "net.minecraft", "version": "1.20.1"}]})");
  // Broken version data costs the instance its version, not its place in the list.
  put_file(multi_root / "Dotted/mmc-pack.json", "{");
  put_file(curse / "mods/a.jar");
  put_file(curse / "minecraftinstance.json", R"({"gameVersion": "1.12.2"})");
  put_file(flatpak / "mods/a.jar");
  put_file(flatpak / "profile.json", R"({"game_version": "old", "metadata": {"game_version": "1.21"}})");

  EXPECT_EQ(found(), (Texts{"Prism Launcher/Both/1.20.1/2", "Prism Launcher/Dotted/?/1", "CurseForge/Sky/1.12.2/1",
                            "Modrinth App/Cosy/1.21/1"}));
}

TEST_F(OtherLaunchers, OnlySixtyInstancesAreLookedAt) {
  // These 59 empty folders use up places too: 160 is the sixtieth by name and 161 falls outside.
  for (int number = 100; number < 159; ++number)
    create_folders(multi_root / std::to_string(number));
  put_file(multi_root / "160/minecraft/mods/a.jar");
  put_file(multi_root / "161/minecraft/mods/a.jar");
  EXPECT_EQ(found(), Texts{"Prism Launcher/160/?/1"});
}

TEST_F(OtherLaunchers, ImportCopiesOnlyWhatFits) {
  const auto source = curse / "mods";
  for (const auto* name : {"good.jar", "Taken.jar", "odd#.jar", "off.jar.disabled"})
    put_file(source / name, fabric_jar("good"));
  put_file(source / "blocked.jar", fabric_jar("XRay"));
  put_file(source / "bundle.jar", bundling_jar("XRay"));
  put_file(source / "twice.jar", doubled_jar("good", "xray"));
  put_file(source / "forge.jar", forge_jar("forge"));
  make_symbolic_link(source / "link.jar", "good.jar");
  put_mod("taken.jar");

  const auto result = import_launcher_mods(app, PROFILE, source, {"xray"});
  // The switched-off jar is in no list at all. Taken.jar is refused because taken.jar differs from
  // it just in case, and a blocked or doubtful jar also counts as rejected.
  EXPECT_EQ(result.added, Texts{"good.jar"});
  EXPECT_EQ(result.rejected,
            (Texts{"Taken.jar", "blocked.jar", "bundle.jar", "forge.jar", "link.jar", "odd#.jar", "twice.jar"}));
  EXPECT_EQ(result.blocked, (Texts{"blocked.jar", "bundle.jar"}));
  EXPECT_EQ(result.doubtful, Texts{"twice.jar"});
  EXPECT_EQ(files(), (Texts{"good.jar", "taken.jar"}));
  EXPECT_EQ(read_file(mods_dir / "good.jar"), read_file(source / "good.jar"));

  // Until now the instance's version was unknown and the import went ahead; a known version has to
  // match the profile's.
  put_file(curse / "minecraftinstance.json", R"({"gameVersion": "1.12.2"})");
  EXPECT_FAILS(import_launcher_mods(app, PROFILE, source, {}),
               "Choose a profile with Minecraft 1.12.2 to import these mods.");
  EXPECT_FAILS(import_launcher_mods(app, PROFILE, mods_dir, {}), "Choose a mod folder detected by Orvel.");
}

}  // namespace
}  // namespace orvel
