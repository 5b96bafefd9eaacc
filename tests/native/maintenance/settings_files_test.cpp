/*
 * Drives the import and export of settings and the two pickers through a queue of dialog answers.
 * Answers are used in the order they were pushed, so a chosen path has to go in before the reply
 * to the consent question. The tests compare whole settings objects and search the recorded
 * confirm dialogs for the text the player saw.
 */
#include "maintenance/settings_files.h"

#include "support/test_app.h"

namespace orvel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Mixes a harmless number, an account id, a command with a line break, an empty path, a profile
// entry that is no object and two profiles with values of their own, so one import meets each kind
// of merge.
constexpr auto HOSTILE = R"({"memoryMb":4096, "tauriAccountId":"theirs", "preLaunchCommand":"true\nsteal",
  "apiBase":"https://evil.example", "javaPath":"",
  "launchProfiles":[3, {"id":"a","jvmArgs":"-javaagent:x"}, {"id":"b","name":"B","javaPath":"/evil"}]})";

class SettingsFiles : public AppTest {
 protected:
  Path choose(std::string_view content) {
    put_file(home / "chosen", content);
    desktop.dialogs.answers.push(home / "chosen");
    return home / "chosen";
  }

  Settings import(std::string_view content, bool consent = false) {
    choose(content);
    // Queued even when no question is expected; the answer then simply stays unused.
    desktop.dialogs.answers.push(consent);
    return settings_import_file(app).value();
  }

  std::string java_version(const std::string& script) {
    // The script must be executable before the picker runs it to ask for its version.
    make_executable(choose("#!/bin/sh\n" + script));
    return settings_pick_java(app).value().version;
  }
};

TEST_F(SettingsFiles, ACancelledDialogChangesNothing) {
  EXPECT_FALSE(settings_import_file(app) || settings_export_file(app) || settings_pick_game_dir(app) ||
               settings_pick_java(app));
  // With no answer queued the dialogs count as cancelled, and not even a settings file with
  // defaults may appear.
  EXPECT_FALSE(path_exists(settings_path(app)));
}

TEST_F(SettingsFiles, OwnSettingsComeBackWithoutAQuestion) {
  const auto settings = settings_set(app, parse_json(HOSTILE));
  choose("");
  const auto exported = read_file(settings_export_file(app).value());
  settings_set(app, {{"memoryMb", 1024}});
  // The sensitive values in the file equal the current ones, so only memoryMb changes, from 1024
  // back to 4096, and that needs no consent.
  EXPECT_EQ(import(exported), settings);
  EXPECT_THAT(output.where("desktop", "confirm"), IsEmpty());
}

TEST_F(SettingsFiles, SensitiveValuesNeedConsent) {
  settings_set(app, parse_json(R"({"javaPath":"/mine","launchProfiles":[{"id":"a","jvmArgs":"-Xss2M"}]})"));
  // Starting from the defaults shows that the file's empty javaPath replaces "/mine" although
  // consent is refused: clearing a path asks for nothing.
  auto expected = default_settings();
  expected["memoryMb"] = 4096;
  // Refusal keeps the player's own arguments for profile "a", drops the path from the new profile
  // "b" and leaves the odd entry 3 as it is.
  expected["launchProfiles"] = parse_json(R"([3,{"id":"a","jvmArgs":"-Xss2M"},{"id":"b","name":"B"}])");
  EXPECT_EQ(import(HOSTILE, false), expected);
  // The command is shown as JSON text, so its line break appears as a visible \n and not as a new
  // line in the question.
  EXPECT_THAT(text_at(output.where("desktop", "confirm").at(0), "text").value(),
              AllOf(HasSubstr(R"("true\nsteal")"), HasSubstr("evil.example"), HasSubstr("-javaagent:x"),
                    HasSubstr(R"(of the profile "B": "/evil")")));

  expected.update(parse_json(HOSTILE));
  // The account id is not taken from a file, not even with consent.
  expected.erase("tauriAccountId");
  EXPECT_EQ(import(HOSTILE, true), expected);
}

TEST_F(SettingsFiles, EachSettingThatDecidesWhatRunsIsAskedAbout) {
  for (const auto& [key, label] : {std::pair{"preLaunchCommand", "Command before launch"},
                                   {"postExitCommand", "Command after exit"},
                                   {"javaPath", "Java executable"},
                                   {"jvmArgs", "Java arguments"},
                                   {"apiBase", "Orvel server"},
                                   {"gameDir", "Game folder"}}) {
    settings_set(app, {{key, "/mine"}, {"width", 1280}});
    const auto file = Json{{key, "/theirs"}, {"width", 1600}}.dump();
    // Refusing holds back just the sensitive key: "/mine" stays while the width still goes from
    // 1280 to 1600.
    EXPECT_EQ(import(file, false), settings_set(app, {{"width", 1600}})) << key;
    EXPECT_THAT(text_at(output.where("desktop", "confirm").back(), "text").value(),
                HasSubstr(fmt::format(R"({}: "/theirs")", label)));
    EXPECT_EQ(import(file, true).at(key), "/theirs");
  }
}

TEST_F(SettingsFiles, OnlyAnObjectIsImported) {
  // The three contents fail at successive stages: bytes that are not UTF-8, text that is not JSON,
  // and JSON that is not an object.
  for (const auto& [content, sentence] : {std::pair{"\xff", "Could not read settings from "},
                                          {"{", "Could not parse settings from "},
                                          {"[]", "The selected settings file must contain a JSON object."}}) {
    choose(content);
    EXPECT_FAILS(settings_import_file(app), StartsWith(sentence));
  }
}

TEST_F(SettingsFiles, ThePickedJavaTellsItsVersion) {
  // The first line that mentions a version wins, without its leading space and carriage return;
  // the options line before it and "version 2" after it are passed over.
  EXPECT_EQ(java_version(R"(printf 'Picked up options\n openjdk version "21"\r\nversion 2' >&2)"),
            "openjdk version \"21\"");
  // Only the error stream is searched, so a version on standard output does not count.
  EXPECT_FAILS(java_version("echo version"), "Could not read the selected Java version.");
  // The exit code decides first: a version that was printed does not help a program that failed.
  EXPECT_FAILS(java_version("echo version >&2; exit 1"), "The selected Java executable did not start successfully.");
  desktop.dialogs.answers.push(home / "missing");
  EXPECT_FAILS(settings_pick_java(app), StartsWith("Could not run the selected Java executable: "));
}

}  // namespace

}  // namespace orvel
