/*
 * Checks how settings are read, merged and written as one JSON file. While the current file is
 * missing, a read falls back to the previous build's file; the first settings_set writes the
 * merged result to the current path, which serves from then on. game_dir belongs here because it
 * combines a setting with the folders found on disk.
 */
#include "settings/settings.h"

#include "settings/folders.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using SettingsTest = AppTest;

TEST_F(SettingsTest, ThePreviousBuildsFileServesUntilTheFirstChange) {
  put_file(previous_settings_path(app), R"({"memoryMb": null, "unknown": [1]})");
  EXPECT_EQ(settings_get(app)["memoryMb"], nullptr);
  EXPECT_FALSE(path_exists(settings_path(app)));

  settings_set(app, {{"width", 800}});
  put_file(previous_settings_path(app), "damaged");
  auto settings = settings_get(app);
  EXPECT_EQ(settings["unknown"], Json::array({1}));
  EXPECT_EQ(settings["width"], 800);
  // Only "unknown" adds to the defaults, so width and memoryMb replace default members instead of
  // joining them.
  EXPECT_EQ(settings.size(), default_settings().size() + 1);
  EXPECT_THAT(read_text(settings_path(app)), StartsWith("{\n  \"activeLaunchProfile\": null,\n  \"afterLaunch\""));
}

TEST_F(SettingsTest, ADamagedFileIsReportedAndKept) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "Could not parse settings at"},
      {"\xEF\xBB\xBF{}", "Could not parse settings at"},
      {"[]", "must be a JSON object."},
      {"\xFF", "Could not read settings from"},
  };
  for (const auto& [content, sentence] : cases) {
    put_file(settings_path(app), content);
    // Even an empty patch must fail here, since writing it would replace the unreadable content
    // with defaults.
    EXPECT_FAILS(settings_set(app, Json::object()), HasSubstr(sentence));
    EXPECT_EQ(read_file(settings_path(app)), content);
  }
}

TEST_F(SettingsTest, APatchMustBeAnObject) {
  EXPECT_FAILS(settings_set(app, Json::array()), "Settings updates must be a JSON object.");
  EXPECT_FALSE(path_exists(settings_path(app)));
}

TEST_F(SettingsTest, OnlyANewGraphicsProfileMakesVersionsPendingAgain) {
  // Each patch also empties pendingProfile, so a size of 4 can only come from settings_set
  // refilling the list after the profile changed.
  const auto pending_after = [&](const char* profile) {
    return settings_set(app, {{"graphicsProfile", profile}, {"pendingProfile", Json::array()}})["pendingProfile"]
        .size();
  };
  EXPECT_EQ(pending_after("fps"), 0);
  EXPECT_EQ(pending_after("quality"), 4);
}

TEST_F(SettingsTest, ChangesMadeAtTheSameMomentAreAllKept) {
  // Each call adds its own key; if two calls read the same old file, the later write would drop
  // the other's key and the size would fall short.
  parallel_for(16, 8, [&](size_t index) { settings_set(app, {{std::to_string(index), true}}); });
  EXPECT_EQ(settings_get(app).size(), default_settings().size() + 16);
}

TEST_F(SettingsTest, TheGameDirectoryFallsBackToTheFormerName) {
  const auto current = app.folders.roaming / ".orvel";
  EXPECT_EQ(game_dir(app), current);
  create_folders(legacy_game_dir(app));
  EXPECT_EQ(game_dir(app), legacy_game_dir(app));

  create_folders(current);
  // An odd spelling of a folder under roaming still gives the current folder, so the setting can't
  // be compared as plain text.
  settings_set(app, {{"gameDir", app.folders.roaming.string() + "//./.ulmar/"}});
  EXPECT_EQ(game_dir(app), current);
  settings_set(app, {{"gameDir", "/somewhere/else"}});
  EXPECT_EQ(game_dir(app), "/somewhere/else");
}

}  // namespace
}  // namespace orvel
