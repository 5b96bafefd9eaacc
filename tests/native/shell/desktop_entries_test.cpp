/*
 * Checks the desktop files through which the system starts the launcher: the application entry
 * with its URL schemes and jump list, the login entry and the shortcuts. Each case has the shell
 * code write a file in the fixture's own folders, then reads it back, mostly through validated(),
 * so syntax is judged by desktop-file-validate and the content by the case. The link case goes
 * further and has gio start a real script through the entry.
 */
#include "base/text.h"
#include "platform/process.h"
#include "playtime/play_stats.h"
#include "settings/settings.h"
#include "shell/application_entry.h"
#include "shell/jump_list.h"
#include "shell/open_at_login.h"
#include "shell/shortcuts.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DesktopEntries : public AppTest {
 protected:
  // The entry's text, once the desktop's own checker has accepted it.
  static std::string validated(const Path& entry) {
    // A rejected entry fails the case with the checker's own output, yet its text is still
    // returned for the later checks.
    const auto check = run_process({"desktop-file-validate", {entry}});
    EXPECT_EQ(check.exit_code, 0) << check.output;
    return read_file(entry);
  }

  const Path entry = application_entry_path(app.folders);
  const Path defaults = app.folders.config_home / "mimeapps.list";
};

TEST_F(DesktopEntries, LinksReachAnExecutableWhateverItsPathHolds) {
  put_file(defaults, "[Default Applications]\ntext/plain=editor.desktop\n");
  // Quotes, dollar, backtick, backslash and percent have a meaning in an Exec line, so each must
  // be escaped for the path to arrive unchanged.
  for (const auto* folder : {"plain", "My \"Games\" $HOME `x` \\ it's", "100% = %u"}) {
    const auto program = home / folder / "orvel";
    // The script prints its own path and arguments, which shows both that the right program ran
    // and that the link reached it whole.
    put_file(program, "#!/bin/sh\necho \"$0 $*\"\n");
    make_executable(program);
    register_url_schemes(app.folders, program);
    validated(entry);
    for (const std::string link : {"orvel://play/1.8.9", "ulmar://join/lobby"}) {
      // The pipe makes it wait for the program, which outlives gio.
      const ProcessCommand open{"/bin/sh",
                                {"-c", "gio open $0 | cat", link},
                                {{"XDG_DATA_HOME", app.folders.data_home},
                                 {"XDG_CONFIG_HOME", app.folders.config_home},
                                 {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}}};
      EXPECT_EQ(run_process(open).output, fmt::format("{} {}\n", program, link));
    }
  }
  EXPECT_THAT(read_file(defaults), HasSubstr("text/plain=editor.desktop"));
}

TEST_F(DesktopEntries, TheJumpListOffersTheLastAndTheMostPlayedVersions) {
  register_url_schemes(app.folders, "/bin/sh");
  set_application_actions(app.folders, "/bin/sh", std::vector<EntryAction>(5, {"Outdated", {"/bin/sh"}}));
  // .bad is dropped despite its 99 plays. 1.8.9 comes first although its 5 plays rank below 1.7,
  // 1.20 and 1.21, and it is not listed twice. The tie at 7 puts 1.20 before 1.21, and 1.12 finds
  // no place among the four.
  write_play_stats(playtime_file_path(app),
                   {.by_version = {{".bad", 99}, {"1.8.9", 5}, {"1.21", 7}, {"1.20", 7}, {"1.7", 9}, {"1.12", 1}}});
  update_jump_list(app);
  // The tasks must have ended before the entry is read, or a late write could be missed.
  app.tasks.stop(30s);

  const auto text = validated(entry);
  std::vector<std::string_view> versions;
  for (const auto line : split_lines(text)) {
    if (const auto version = strip_prefix(line, "Name=Play Minecraft ")) versions.push_back(*version);
  }
  EXPECT_THAT(versions, ElementsAre("1.8.9", "1.7", "1.20", "1.21"));
  EXPECT_THAT(text, AllOf(HasSubstr(" orvel://play/1.7\n"), HasSubstr("Exec=/bin/sh %u"), Not(HasSubstr("Outdated"))));
}

TEST_F(DesktopEntries, OpeningAtLoginCountsOnlyAWorkingEntryOfThisCopy) {
  const auto path = login_entry_path(app.folders);
  EXPECT_FALSE(set_open_at_login(app.folders, false));
  EXPECT_TRUE(set_open_at_login(app.folders, true));
  const auto text = validated(path);
  EXPECT_THAT(text, HasSubstr(" --start-minimized\n"));

  // An entry that is hidden, names another program or can't be parsed counts as off, and switching
  // on again has to replace it.
  for (const auto& other : {text + "Hidden=true\n", replace_all(text, "shell_tests", "moved"), std::string("?")}) {
    put_file(path, other);
    EXPECT_FALSE(get_open_at_login(app.folders)) << other;
    EXPECT_TRUE(set_open_at_login(app.folders, true));
  }
  EXPECT_FALSE(set_open_at_login(app.folders, false));
  EXPECT_FALSE(path_exists(path));
}

TEST_F(DesktopEntries, AServerShortcutIsMadeOnce) {
  // The name loses its path characters, punctuation and line end, so the file can't land outside
  // the desktop folder; the address is trimmed and lowercased.
  const auto path = create_server_shortcut(app, "../Mÿ Server!\n", " Lobby ");
  EXPECT_EQ(path, app.folders.desktop / "Mÿ Server (Orvel Tauri).desktop");
  EXPECT_THAT(validated(path), HasSubstr(" orvel://join/lobby\n"));
  EXPECT_TRUE(is_executable_file(path));
  // Nothing of "!?" survives, so the address names the file, with a hyphen for the colon.
  EXPECT_EQ(create_server_shortcut(app, "!?", "lobby:25566").stem(), "lobby-25566 (Orvel Tauri)");
  EXPECT_FAILS(create_server_shortcut(app, "Mÿ Server", "other"), "Could not create the Orvel shortcut: File exists");
  // A line break in the address would otherwise add an Exec line of its own to the entry.
  for (const auto* refused : {"a\nExec=b", "lobby:+25566"})
    EXPECT_FAILS(create_server_shortcut(app, "x", refused), "Choose a valid Minecraft server address.");
}

TEST_F(DesktopEntries, LaunchShortcutsAreNumbered) {
  // The 7 is no profile and must be passed over; the name "..." leaves nothing usable, hence plain
  // "Minecraft" below.
  settings_set(app, parse_json(R"({"launchProfiles":[7,{"id":"pvp","name":"..."}]})"));
  EXPECT_EQ(launch_shortcut(app, "1.8.9", {}).stem(), "Minecraft 1.8.9 (Orvel Tauri)");
  EXPECT_EQ(launch_shortcut(app, "1.8.9", {}).stem(), "Minecraft 1.8.9 (Orvel Tauri) (2)");
  EXPECT_THAT(validated(launch_shortcut(app, {}, "pvp")),
              AllOf(HasSubstr("Name=Minecraft\n"), HasSubstr(" orvel://profile/pvp\n")));
  EXPECT_FAILS(launch_shortcut(app, {}, "gone"), "That launch profile no longer exists.");
  EXPECT_FAILS(launch_shortcut(app, "1.8.9", "pvp"), "Choose a valid version or launch profile.");
  EXPECT_FAILS(launch_shortcut(app, "1 8", {}), "Choose a valid version or launch profile.");
}

}  // namespace

}  // namespace orvel
