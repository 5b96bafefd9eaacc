/*
 * Checks the search for a mod that crashes the game. Starting switches some mods off, each answer
 * narrows the suspects and picks the next set, and stopping puts the files back and ends the
 * session. The session is kept in a file between these calls, so the tests also cover a damaged
 * record, mods changed by hand and switches that fail halfway. The search helper plays the player,
 * launching and answering until a culprit is found or the search fails.
 */
#include "mods/bisect/bisect.h"

#include "mods/mod_actions.h"
#include "mods_fixture.h"

namespace orvel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

class Bisect : public ModsTest {
 protected:
  BisectStatus start() { return bisect_start(app, games, PROFILE); }
  BisectStatus answer(bool crashed) { return bisect_answer(app, games, crashed).value(); }
  void stop() { bisect_stop(app, games, false); }
  bool is_on(const std::string& id) const { return path_exists(mods_dir / (id + ".jar")); }

  // Every launch must teach something new: no set of mods is tested twice.
  BisectStatus search(const std::function<bool()>& game_crashes) {
    // Holds the sets already tried; a repeated one would show a search that makes no progress and
    // might not end.
    std::set<Texts> tested;
    auto status = start();
    while (!status.culprit && !status.failed) {
      check_bisect_unchanged(app, PROFILE);
      EXPECT_TRUE(tested.insert(status.testing).second) << testing::PrintToString(status.testing);
      // Must be read before the answer, which replaces the status.
      const bool said_last = status.crash_ends_search;
      const bool crashed = game_crashes();
      status = answer(crashed);
      // What the crash dialog tells the player before the answer.
      if (crashed) {
        // The announcement has to hold both ways: a crash ends the search exactly when this was
        // said beforehand.
        EXPECT_EQ(said_last, status.culprit || status.failed) << testing::PrintToString(status.testing);
      }
    }
    return status;
  }

  RunningGames games;
};

TEST_F(Bisect, FindsEveryCulpritAndKeepsDependenciesTogether) {
  // c needs a, which needs lib, so these must be switched as a chain. Two requirements cannot be
  // met, "off" being disabled and "absent" not there, and neither may stop the search.
  const std::map<std::string, Texts> required{
      {"Bob's Map", {}}, {"a", {"lib", "off"}}, {"b", {}}, {"c", {"a"}}, {"d", {"absent"}}, {"e", {}}, {"lib", {}},
  };
  for (const auto& [id, others] : required)
    put_mod(id + ".jar", others);
  put_mod("off.jar.disabled");
  const auto before = files();

  // Each mod plays the culprit once, and the game crashes whenever that mod is on.
  for (const auto& culprit : std::views::keys(required)) {
    const auto status = search([&] {
      EXPECT_TRUE(!is_on("c") || is_on("a"));
      EXPECT_TRUE(!is_on("a") || is_on("lib"));
      EXPECT_FALSE(is_on("off"));
      return is_on(culprit);
    });
    EXPECT_EQ(status.culprit, culprit);
    // The files are back as soon as the culprit is known, before the session is stopped.
    EXPECT_EQ(files(), before);
    // A late answer, such as a repeated click, must not change the result.
    EXPECT_EQ(answer(false).culprit, culprit);
    stop();
  }
  EXPECT_EQ(read_file(bisect_session_path(app)), "null");
}

TEST_F(Bisect, FailsWhenNothingCrashesOrNothingCanBeSplit) {
  put_mod("a.jar", {"b"});
  // The missing requirement does not count as a mod, so there is just one to test.
  EXPECT_FAILS(start(), "Turn on at least two mods before starting the test.");
  put_mod("b.jar");
  EXPECT_EQ(
      json_text(search([] { return false; })),
      R"({"version":"1.20.1","step":2,"total":2,"left":0,"testing":[],"culprit":null,"failed":true,"crashed":[],"crashEndsSearch":false})");
  // A search that has failed still occupies the session until it is stopped.
  EXPECT_FAILS(start(), "Stop the current mod diagnostic before starting another.");
  stop();

  // Now a and b need each other and can only be switched together, so there is nothing to split:
  // the search fails at step 0 with both left on.
  put_mod("b.jar", {"a"});
  auto status = start();
  EXPECT_TRUE(status.failed);
  EXPECT_EQ(status.step, 0);
  EXPECT_EQ(files(), (Texts{"a.jar", "b.jar"}));
  EXPECT_EQ(status.crashed, Texts{});
}

TEST_F(Bisect, AnAnswerThatContradictsAnEarlierOneEndsWithTheModsItCrashedWith) {
  for (const auto* mod : {"a.jar", "b.jar", "c.jar"})
    put_mod(mod);
  // The game crashes with a and b on, then with neither of the two smaller sets, which cannot both
  // be true of a single culprit. The search must end within these three answers, as the vector is
  // then empty.
  std::vector<bool> answers{true, false, false};
  const auto status = search([&] {
    const bool crashed = answers.front();
    answers.erase(answers.begin());
    return crashed;
  });
  EXPECT_TRUE(status.failed);
  EXPECT_EQ(status.crashed, (Texts{"a", "b"}));
}

TEST_F(Bisect, NoticesChangesByHandAndRunningGames) {
  put_mod("a.jar");
  put_mod("b.jar");
  start();
  // With two mods, the first test runs a alone and has b disabled; turning b on breaks the set
  // under test.
  mods_toggle(app, PROFILE, "b.jar.disabled", true);
  EXPECT_FAILS(answer(true), StartsWith("The active mods changed during this test."));
  EXPECT_FAILS(check_bisect_unchanged(app, PROFILE), StartsWith("The active mods changed during the diagnostic."));
  EXPECT_FAILS(refuse_while_bisecting(app, PROFILE, "Busy."), "Busy.");
  // The session belongs to one profile, so another is neither checked nor blocked.
  check_bisect_unchanged(app, "1.21");
  refuse_while_bisecting(app, "1.21", "Busy.");

  games.add(1, {});
  EXPECT_FAILS(stop(), "Close Minecraft before changing profile files.");
}

TEST_F(Bisect, AFailedSwitchIsUndone) {
  for (const auto* file : {"a.jar", "b.jar", "c.jar", "d.jar", "e.jar", "f.jar"})
    put_mod(file);
  // A folder in the way makes switching off f.jar fail, and any mods switched before it have to be
  // turned back on.
  create_folders(mods_dir / "f.jar.disabled");
  const auto before = files();
  EXPECT_FAILS(start(), "A mod named f.jar.disabled already exists.");
  EXPECT_EQ(files(), before);
  // Stopping without a session is allowed and does nothing harmful to the result below.
  stop();
  EXPECT_FALSE(bisect_status(app));
}

TEST_F(Bisect, AModThatIsThereTwiceNeverTrapsThePlayer) {
  for (const auto* file : {"a.jar", "b.jar", "b.jar.disabled"})
    put_mod(file);
  EXPECT_FAILS(start(), "A mod named b.jar.disabled already exists.");
  EXPECT_FALSE(path_exists(bisect_session_path(app)));

  remove_entry(mods_dir / "b.jar.disabled");
  start();
  // During the test b is disabled, so this creates the second copy that keeps b from being
  // switched back. Stopping must end the session all the same and leave both files in place.
  put_mod("b.jar");
  stop();
  EXPECT_FALSE(bisect_status(app));
  EXPECT_EQ(files(), (Texts{"a.jar", "b.jar", "b.jar.disabled"}));
}

TEST_F(Bisect, ADamagedRecordIsNamedUntilStoppingEndsIt) {
  put_mod("a.jar");
  put_mod("b.jar");
  const auto file = bisect_session_path(app);
  // An empty file, a record lacking its fields and one cut off in the middle.
  for (const auto* text : {"", R"({"version": "1.20.1"})", R"({"version": "1.20.1", "orig)"}) {
    put_file(file, text);
    const auto named = AllOf(HasSubstr(file.string()), HasSubstr("Stop the mod diagnostic to end it."));
    // Even another profile is refused, because a record that cannot be read does not tell which
    // profile it concerns.
    EXPECT_FAILS(check_bisect_unchanged(app, "1.21"), named);
    EXPECT_FAILS(start(), named);
    // The refused calls leave the record untouched; only stopping sets it aside.
    EXPECT_EQ(read_file(file), text);

    stop();
    EXPECT_FALSE(path_exists(file));
    ASSERT_THAT(damaged_copies(file), testing::SizeIs(1));
    EXPECT_EQ(read_file(damaged_copies(file).front()), text);
    // Otherwise the next round would find two copies and fail its count of one.
    remove_entry(damaged_copies(file).front());
    check_bisect_unchanged(app, "1.21");
    EXPECT_FALSE(bisect_status(app));
  }
  // With the record lost, stopping has no earlier state to restore and must leave the mods as they
  // are.
  EXPECT_EQ(files(), (Texts{"a.jar", "b.jar"}));
}

}  // namespace
}  // namespace orvel
