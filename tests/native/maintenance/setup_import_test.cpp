/*
 * Checks the scan of existing Minecraft folders and the copying of chosen parts into a profile.
 * Each test builds a source and a destination on disk, and the import's JSON summary tells what
 * was copied, skipped or failed. The scan and the import are tested apart, though both have to
 * agree on which folders are sources and which of them comes first.
 */
#include "maintenance/setup_import.h"

#include "maintenance/setup_scan.h"
#include "platform/process.h"
#include "settings/folders.h"
#include "settings/settings.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using testing::ElementsAre;

class FirstRunImport : public AppTest {
 protected:
  std::string import(const std::vector<std::string>& parts) {
    return json_text(setup_import(app, games, "1.8.9", parts));
  }

  RunningGames games;
  // The usual source of an import; the profile below is its destination.
  const Path vanilla = home / ".minecraft";
  const Path profile = game_dir(app) / "instances/1.8.9";
};

TEST_F(FirstRunImport, TheScanCountsOnlyWhatQualifies) {
  EXPECT_EQ(json_text(setup_scan(app, {})), R"({"found":false,"path":"","parts":[]})");
  // Every file holds 2 bytes, so the sums can be followed: world w has two files and gives 4, the
  // two resource packs give 4 and the three mods 6. Endings match in any case, but d.jar.bak, the
  // folder f.jar, the nameless .png and the save without level.dat do not qualify.
  for (const auto* file : {"mods/a.jar", "mods/b.JAR", "mods/c.Jar.Disabled", "mods/d.jar.bak", "mods/f.jar/x",
                           "resourcepacks/p.ZIP", "resourcepacks/q/pack.mcmeta", "resourcepacks/r.rar",
                           "screenshots/.png", "saves/w/level.dat", "saves/w/region/r", "saves/no/x", "options.txt"})
    put_file(vanilla / file, "12");
  make_symbolic_link(vanilla / "saves/linked", vanilla / "saves/w");
  // A pipe named like the server list must not be counted, and opening it to read could block for
  // good.
  run_process({"mkfifo", {vanilla / "servers.dat"}});

  EXPECT_EQ(json_text(setup_scan(app, {}).parts),
            R"([{"id":"worlds","count":1,"bytes":4},{"id":"options","count":1,"bytes":2},)"
            R"({"id":"resourcepacks","count":2,"bytes":4},{"id":"mods","count":3,"bytes":6}])");
  // An empty version is refused, whereas leaving the version out scans without one.
  for (const auto* version : {"", "fabric-1.20", "1.20.", "1..2", "1/2"})
    EXPECT_FAILS(setup_scan(app, version), "Invalid Minecraft profile");
}

TEST_F(FirstRunImport, TheEarlierSourceWinsAndTheProfileIsNoSource) {
  const auto previous = home / "previous/instances/1.8.9";
  const auto former = legacy_game_dir(app) / "instances/1.8.9";
  put_file(previous_settings_path(app), json_text(Json{{"gameDir", home / "previous"}}));
  settings_set(app, {{"gameDir", ""}});
  // Options exist only in the destination, so the import below reports them neither as copied nor
  // as skipped.
  put_file(profile / "options.txt");
  for (const auto& source : {previous, former, vanilla})
    put_file(source / "servers.dat", source.string());

  EXPECT_EQ(setup_scan(app, {}).path, fmt::format("{} · {} · {}", previous, former, vanilla));
  // Three sources offer a server list, yet one copy is counted and the later two do not show up as
  // skipped.
  EXPECT_EQ(import({"servers", "options"}), R"({"version":"1.8.9","copied":{"servers":1},"skipped":{}})");
  EXPECT_EQ(read_file(profile / "servers.dat"), previous.string());
}

TEST_F(FirstRunImport, NothingIsReplacedMergedOrFollowed) {
  for (const auto* file : {"options.txt", "saves/new/level.dat", "saves/old/level.dat", "mods/unchosen.jar"})
    put_file(vanilla / file, "theirs");
  make_symbolic_link(vanilla / "saves/new/link", vanilla / "mods");
  // Inside a world that is copied, links and pipes are left out and the rest still arrives.
  run_process({"mkfifo", {vanilla / "saves/new/pipe"}});
  put_file(profile / "options.txt", "mine");
  // An empty folder of the same name is enough to make the import skip a world as a whole.
  create_folders(profile / "saves/old");

  // The unknown part is ignored without an error.
  EXPECT_EQ(import({"worlds", "options", "unknown"}),
            R"({"version":"1.8.9","copied":{"worlds":1},"skipped":{"options":1,"worlds":1}})");
  EXPECT_EQ(read_file(profile / "options.txt"), "mine");
  EXPECT_THAT(list_names(profile), ElementsAre("options.txt", "saves"));
  EXPECT_THAT(list_names(profile / "saves"), ElementsAre("new", "old"));
  EXPECT_THAT(list_names(profile / "saves/new"), ElementsAre("level.dat"));
  EXPECT_THAT(list_names(profile / "saves/old"), ElementsAre());

  const auto progress = events("setup:progress");
  EXPECT_EQ(progress.at(1), parse_json(R"({"done":1,"total":3,"part":"worlds","name":"new"})"));
  // The total is two worlds and one options file; skipped items count as done too, or the progress
  // would stop at 1 of 3.
  EXPECT_EQ(progress.at(3), parse_json(R"({"done":3,"total":3,"part":null,"name":null})"));
}

TEST_F(FirstRunImport, AFailureIsCountedApartAndStopsNothing) {
  put_file(vanilla / "saves/w/level.dat");
  put_file(vanilla / "mods/a.jar");
  // A file where the folder should be makes copying the world impossible, but the mods still have
  // to follow.
  put_file(profile / "saves", "a file in the folder's place");
  EXPECT_EQ(import({"worlds", "mods"}),
            R"({"version":"1.8.9","copied":{"mods":1},"skipped":{},"failed":{"worlds":1}})");
}

TEST_F(FirstRunImport, ARunningGameRefusesIt) {
  games.add(1, {});
  // The refusal comes before the list of parts matters, and before the profile folder is created.
  EXPECT_FAILS(import({}), "Close Minecraft before changing profile files.");
  EXPECT_FALSE(path_exists(profile));
}

}  // namespace

}  // namespace orvel
