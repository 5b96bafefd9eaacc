#include "content/hud_layouts.h"

#include "content/hud_merge.h"
#include "content_fixture.h"

namespace orvel {
namespace {

const Json NO_MODULES = R"({"hud": {}})"_json;

class HudLayouts : public ContentTest {
 protected:
  const Path config = profile / "orvel/config.json";
  RunningGames games;
};

TEST(HudMerge, TakesModulesAndKnownSettingsOnly) {
  const auto config = R"({
    "hud": {"both": {"x": 1, "y": 2}, "mine": {"enabled": true}, "ignored": {"enabled": true}, "odd": 4},
    "scale": 1, "theme": "dark"})"_json;
  const auto layout = R"({
    "hud": {"both": {"x": 9}, "new": {"enabled": true}, "ignored": 7},
    "settings": {"scale": 1.5, "theme": 3, "unknown": true, "hud": {"smuggled": {}}}})"_json;
  EXPECT_EQ(merge_hud_layout(config, layout), R"({
    "hud": {"both": {"x": 9, "y": 2}, "mine": {"enabled": false}, "ignored": {"enabled": true}, "odd": 4,
            "new": {"enabled": true}},
    "scale": 1.5, "theme": "dark"})"_json);
}

TEST(HudMerge, TakesAtMostFiveHundredModules) {
  auto layout = NO_MODULES;
  for (int index = 0; index < 500; ++index)
    layout["hud"][std::to_string(index)] = Json::object();
  EXPECT_EQ(merge_hud_layout(Json::object(), layout), layout);
  layout["hud"]["one more"] = 0;
  EXPECT_FAILS(merge_hud_layout(Json::object(), layout), "The shared HUD layout has too many modules.");
}

TEST_F(HudLayouts, ARefusedLayoutChangesNothing) {
  EXPECT_FALSE(layouts_read(app, PROFILE));
  EXPECT_FAILS(layouts_read(app, "1.20"), "HUD layouts are only available on supported Orvel versions.");
  EXPECT_FAILS(layouts_apply(app, games, PROFILE, NO_MODULES),
               "Play 1.20.4 once first, then come back to apply a layout.");
  const std::array<const char*, 3> cases[] = {
      {"{", "{}", "HUD config is invalid: "},
      {"[]", "7", "The shared HUD layout is invalid."},
      {"{}", R"({"hud": []})", "The shared HUD layout is missing its modules."},
      {"[]", R"({"hud": {}})", "HUD config must be a JSON object."},
      {R"({"hud": null})", R"({"hud": {}})", "HUD module configuration is invalid."},
      {R"({"hud": {"a": 1}})", R"({"hud": {"a": {}}})", "A shared HUD module is invalid."},
  };
  for (const auto& [stored, layout, sentence] : cases) {
    put_file(config, stored);
    EXPECT_FAILS(layouts_apply(app, games, PROFILE, parse_json(layout)), StartsWith(sentence));
    EXPECT_EQ(read_file(config), stored);
    EXPECT_EQ(list_names(config.parent_path()), Texts{"config.json"});
  }
}

TEST_F(HudLayouts, UndoBringsBackTheVeryBytesThoughTheClockWentBack) {
  const auto* original = "{ \"z\":1.50,\r\n\"a\":[] }\n";
  put_file(config, original);
  for (const auto* name : {"config-+101.json", "config-102.json", "config-103.json", "config-104.json",
                           "config-105.json", "config-900a.json", "config-901.json/file"}) {
    put_file(hud_backup_dir(config) / name, "damaged");
  }
  clock.set_unix_ms(7);

  layouts_apply(app, games, PROFILE, NO_MODULES);
  EXPECT_EQ(read_file(config), "{\n  \"a\": [],\n  \"hud\": {},\n  \"z\": 1.5\n}");
  EXPECT_EQ(layouts_backups(app, PROFILE).at(0).id, "config-106.json");
  EXPECT_EQ(layouts_undo(app, games, PROFILE).size(), 4u);
  EXPECT_FALSE(path_exists(hud_backup_dir(config) / "config-+101.json"));
  EXPECT_FAILS(layouts_undo(app, games, PROFILE), StartsWith("HUD backup is invalid: "));
  EXPECT_EQ(read_file(config), original);
}

TEST_F(HudLayouts, NothingChangesWhileAGameRuns) {
  EXPECT_FAILS(layouts_undo(app, games, PROFILE), "There's nothing to undo.");
  games.add(1, {});
  EXPECT_FAILS(layouts_apply(app, games, PROFILE, NO_MODULES), StartsWith("Close the game first;"));
  EXPECT_FAILS(layouts_undo(app, games, PROFILE), "Close the game before restoring HUD settings.");
}

}  // namespace
}  // namespace orvel
