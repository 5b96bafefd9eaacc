/*
 * Runs the updater's background tasks on a frozen clock, with a signed package already waiting.
 * Tests move time by hand and wait for the next sleep before they look, so a check never races the
 * task. Whether the update went in is read from the executable's content.
 */
#include "updates/update_tasks.h"

#include "updates/signing.h"
#include "updates/update_install.h"

namespace orvel {
namespace {

constexpr std::string_view PACKAGE = "#!/bin/sh\necho 2.0.0\n";

// With a package in hand, no check asks the feed.
class UpdateTasks : public AppTest {
 protected:
  UpdateTasks() {
    put_file(updater.installed.executable, "old");
    updater.package = {{.version = "2.0.0", .signature = base64_encode(signer.sign(PACKAGE))}, PackageFile(app)};
    put_file(updater.package->file.path(), PACKAGE);
    updater.last_state = {.state = UpdatePhase::ready, .version = "2.0.0", .startup = true};
  }

  // Leaves the start-up task waiting for the player to decline.
  void start() {
    init_launcher_updater(app, updater, games);
    // Two tasks start, and each must be asleep before time moves; otherwise one could begin its
    // wait from the later time.
    clock.wait_for_sleeps(sleeps = 2);
    pass(300ms);
  }

  // Returns once the start-up task sleeps again. The periodic task sleeps for ten minutes.
  void pass(Duration duration) {
    clock.advance(duration);
    clock.wait_for_sleeps(++sleeps);
  }

  // A single jump of several minutes would wake the task just once, so each minute is passed
  // separately. The tests stay below ten minutes, as the periodic task's waking would upset the
  // count of sleeps.
  void pass_ticks(int count) {
    while (count-- > 0)
      pass(1min);
  }

  bool installed() const { return read_file(updater.installed.executable) == PACKAGE; }

  Signer signer;
  RunningGames games;
  LauncherUpdater updater{.installed = {home / "bin/orvel", "1.0.0", signer.public_key()}};
  size_t sleeps = 0;
};

TEST_F(UpdateTasks, AnUpdateFoundAtTheStartIsInstalled) {
  start();
  EXPECT_FALSE(installed());
  pass(1500ms);
  EXPECT_TRUE(installed());
  EXPECT_EQ(updater.restart, Restart::shown);
  EXPECT_THAT(output.where("desktop", "quit"), testing::SizeIs(1));
}

TEST_F(UpdateTasks, ADeclinedUpdateWaitsForThreeIdleMinutesInARow) {
  start();
  EXPECT_EQ(dismiss_startup_update(app, updater).startup, false);
  // Declining a second time changes nothing, so just one event is expected.
  dismiss_startup_update(app, updater);
  EXPECT_THAT(events("orvel-updater-state"), testing::SizeIs(1));
  pass(1500ms);

  desktop.window.hide();
  // Showing the window and running a game each start the count anew: 2 idle minutes, 1 shown, 2
  // idle, 1 with a game, 2 idle, and then the third in a row installs.
  pass_ticks(2);
  desktop.window.show();
  pass_ticks(1);
  desktop.window.hide();
  pass_ticks(2);
  games.add(1, {});
  pass_ticks(1);
  games.remove(1);
  pass_ticks(2);
  EXPECT_FALSE(installed());
  pass_ticks(1);
  EXPECT_TRUE(installed());
  EXPECT_EQ(updater.restart, Restart::minimized);
}

TEST_F(UpdateTasks, NothingIsInstalledWhilePaused) {
  set_updates_paused(app, true);
  desktop.window.hide();
  start();
  pass(1500ms);
  // Three hidden minutes would be enough to install if updates were not paused.
  pass_ticks(3);
  EXPECT_FALSE(installed());
  EXPECT_EQ(update_state(updater).startup, false);
}

TEST_F(UpdateTasks, ThePackageIsVerifiedAgainBeforeItIsInstalled) {
  // One added byte is enough to break the signature made in the fixture's constructor.
  put_file(updater.package->file.path(), std::string(PACKAGE) + "#");
  EXPECT_FAILS(install_ready_update(app, updater, games), "The update does not match its signature.");
  EXPECT_EQ(read_file(updater.installed.executable), "old");
}

}  // namespace
}  // namespace orvel
