#include "shell/tray.h"

#include "base/text.h"
#include "playtime/play_stats.h"
#include "settings/settings.h"
#include "shell/notifications.h"
#include "shell/window_watch.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Items with an empty label stay in the list, so the expected menus also fix where the gap before
// the quit item falls.
std::vector<std::string> labels(const std::vector<TrayItem>& items) {
  const auto all = items | std::views::transform(&TrayItem::label);
  return {all.begin(), all.end()};
}

class Shell : public AppTest {
 protected:
  // Lets the window watcher make one more pass.
  void watch_once_more() {
    // The watcher must be asleep before time moves, and asleep again before the caller looks;
    // otherwise a check could run in the middle of a pass.
    clock.wait_for_sleeps(passes);
    clock.advance(500ms);
    clock.wait_for_sleeps(++passes);
  }

  PendingLink pending;
  RunningGames games;
  // Sleeps the watcher has begun so far, counting the one after its first pass.
  size_t passes = 1;
};

TEST_F(Shell, TheTrayOffersTheFirstFiveValidRecentServers) {
  put_file(playtime_file_path(app), "damaged");
  start_tray(app, pending);
  EXPECT_THAT(labels(desktop.tray.menu()), ElementsAre("Open Orvel", "Friends", "", "Quit Orvel"));

  // A space in the host, a signed port and a version with a path are each refused. They don't use
  // up places: of the six valid servers a to f, the first five remain and f is cut.
  PlayStats stats{.recent = {{"not valid", "1.8.9"}, {"y.example:+25566", "1.8.9"}, {"z.example", "../up"}}};
  for (const std::string host : {"a", "b", "c", "d", "e", "f"})
    stats.recent.push_back({host + ":25566", "1.8.9"});
  write_play_stats(playtime_file_path(app), stats);
  refresh_tray_menu(app, pending);

  const auto recent = desktop.tray.menu().at(2).submenu;
  ASSERT_THAT(recent, SizeIs(5));
  EXPECT_EQ(recent.back().label, "e:25566 (1.8.9)");
  recent.front().on_choice();
  EXPECT_EQ(json_text(pending.take()), R"({"action":"join","server":"a:25566","version":"1.8.9"})");
  EXPECT_THAT(output.where("desktop", "present"), SizeIs(1));
}

TEST_F(Shell, TheTraySpeaksThePagesLanguage) {
  settings_set(app, {{"uiLanguage", "de"}});
  start_tray(app, pending);
  EXPECT_THAT(labels(desktop.tray.menu()), ElementsAre("Orvel öffnen", "Freunde", "", "Orvel beenden"));
  desktop.window.close();
  EXPECT_EQ(output.wait_for("desktop", "notify").front()["title"], "Orvel läuft weiter");

  // Codes without a translation, the empty one included, fall back to English.
  for (const auto* unknown : {"xx", "", "C"}) {
    settings_set(app, {{"uiLanguage", unknown}});
    refresh_tray_menu(app, pending);
    EXPECT_EQ(desktop.tray.menu().front().label, "Open Orvel") << unknown;
  }
  app.tasks.stop(30s);
}

TEST_F(Shell, ClosingHidesTheWindowAndSaysSoOnce) {
  start_tray(app, pending);
  desktop.window.close();
  EXPECT_EQ(output.wait_for("desktop", "notify").front()["title"], "Orvel is still running");
  desktop.window.close();
  // Lets a second notice, if one were on its way, arrive before the count.
  app.tasks.stop(30s);
  EXPECT_THAT(output.where("desktop", "notify"), SizeIs(1));
  EXPECT_THAT(output.where("desktop", "quit"), IsEmpty());
  EXPECT_FALSE(desktop_visible(app));
}

TEST_F(Shell, ClosingQuitsWithoutATrayOrAgainstTheSetting) {
  start_tray(app, pending);
  // Without a tray host a hidden window could not be brought back, so closing has to quit.
  desktop.tray.has_host = false;
  desktop.window.close();
  desktop.tray.has_host = true;
  for (const auto* settings : {R"({"closeToTray":false})", "damaged"}) {
    put_file(settings_path(app), settings);
    desktop.window.close();
  }
  // One quit for the missing host, one for closeToTray being off and one for settings that can't
  // be read.
  EXPECT_THAT(output.where("desktop", "quit"), SizeIs(3));
  EXPECT_THAT(output.where("desktop", "hide"), IsEmpty());
}

TEST_F(Shell, NotificationsAreMeasuredInCharactersAndClickableForKnownRoutes) {
  // é takes two bytes in UTF-8, so 160 letters are 320 bytes and a limit counted in bytes would
  // refuse them.
  const auto letters = [](size_t count) { return replace_all(std::string(count, 'e'), "e", "é"); };
  for (const auto& title : {letters(161), std::string(" \t")})
    EXPECT_FAILS(notify_show(app, title, {}), "Notification title must contain 1–160 characters.");

  // The outer space is trimmed before counting, so 160 letters still fit; an overlong body is cut
  // to 500 rather than refused.
  notify_show(app, " " + letters(160), letters(600), "friends");
  notify_show(app, "Hi", "  ", "Home");
  EXPECT_THAT(
      output.where("desktop", "notify"),
      ElementsAre(Json{{"desktop", "notify"}, {"title", letters(160)}, {"body", letters(500)}, {"clickable", true}},
                  Json{{"desktop", "notify"}, {"title", "Hi"}, {"body", ""}, {"clickable", false}}));
}

TEST_F(Shell, TheWatcherReportsChangesAndFreesMemoryOnlyDuringAGame) {
  start_window_watch(app, games);
  watch_once_more();
  desktop.window.minimize();
  watch_once_more();
  EXPECT_THAT(output.where("desktop", "trim_memory"), IsEmpty());

  // The window is still minimised, so this pass has both a game and a hidden window; its
  // visibility is unchanged and gives no event.
  games.add(1, {});
  watch_once_more();
  desktop.window.present();
  watch_once_more();
  settings_set(app, {{"freeWhilePlaying", false}});
  desktop.window.hide();
  watch_once_more();
  EXPECT_THAT(output.where("desktop", "trim_memory"), SizeIs(1));
  EXPECT_THAT(events("orvel-window-visible"), ElementsAre(true, false, true, false));
}

}  // namespace

}  // namespace orvel
