#include "bridge/web_assets.h"
#include "bridge/window_commands.h"
#include "support/test_app.h"

namespace orvel {
namespace {

// The Brotli stream that holds one byte, uncompressed.
std::string brotli_of(char byte) {
  return std::string("\x0b\x00\x80", 3) + byte + '\x03';
}

TEST(EmbeddedAssets, FindAFileOrFallBackToThePage) {
  const auto page = brotli_of('p'), style = brotli_of('s'), about = brotli_of('a'), help = brotli_of('h');
  const EmbeddedAsset table[] = {{"/index.html", page, 1},
                                 {"/assets/my style.css", style, 1},
                                 {"/about.html", about, 1},
                                 {"/help/index.html", help, 1}};
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"", "p", "text/html"},       {"/", "p", "text/html"},      {"/store/item/5", "p", "text/html"},
      {"/about", "a", "text/html"}, {"/help/", "h", "text/html"}, {"/assets/my%20style.css/", "s", "text/css"},
  };
  for (const auto& [path, content, type] : cases) {
    const auto found = embedded_asset(table, path);
    EXPECT_EQ(found.content, content) << path;
    EXPECT_EQ(found.mime_type, type) << path;
  }
  EXPECT_FAILS(embedded_asset({}, "/x"), "asset not found: /x");
}

class WindowCommands : public AppTest {
 protected:
  WindowCommands() { register_window_commands(commands_, desktop.window); }

  Json call(std::string_view command, Json arguments = Json::object()) {
    commands_.dispatch({{"id", ++last_id_}, {"command", command}, {"args", arguments}});
    commands_.wait_until_answered();
    return output.where("id", last_id_).at(0);
  }

 private:
  Dispatcher commands_{app};
  int last_id_ = 0;
};

TEST_F(WindowCommands, ShowProgressAsAShare) {
  for (const auto* value :
       {R"({"status":"indeterminate"})", R"({"status":"normal","progress":25})", R"({"status":"none"})"}) {
    call("plugin:window|set_progress_bar", {{"value", parse_json(value)}});
  }
  auto shown = Json::array();
  for (const auto& line : output.where("desktop", "set_progress"))
    shown.push_back(line["progress"]);
  EXPECT_EQ(shown, parse_json("[0, 0.25, null]"));
}

TEST_F(WindowCommands, AnswerWhatThePagesMayReadOfTheirWindow) {
  const auto* first_monitor = R"({"name": "DP-1", "size": {"width": 2560, "height": 1440}, "position": {"x": 0, "y": 0},
      "workArea": {"position": {"x": 0, "y": 0}, "size": {"width": 2560, "height": 1400}}, "scaleFactor": 1.0})";
  const auto second_monitor = parse_json(R"({"name": null, "size": {"width": 3840, "height": 2160},
      "position": {"x": 2560, "y": -360}, "workArea": {"position": {"x": 2560, "y": -360},
      "size": {"width": 3840, "height": 2160}}, "scaleFactor": 2.0})");
  const std::tuple<const char*, Json, Json> cases[] = {
      {"is_minimized", {}, false},
      {"is_maximized", {}, false},
      {"is_visible", {}, true},
      {"is_focused", {}, true},
      {"is_fullscreen", {}, false},
      {"is_decorated", {}, false},
      {"is_resizable", {}, true},
      {"is_maximizable", {}, true},
      {"is_minimizable", {}, true},
      {"is_closable", {}, true},
      {"is_enabled", {}, true},
      {"is_always_on_top", {}, false},
      {"title", {}, "Orvel Client"},
      {"theme", {}, "light"},
      {"scale_factor", {}, 1.0},
      {"inner_size", {}, {{"width", 1280}, {"height", 800}}},
      {"outer_size", {}, {{"width", 1280}, {"height", 800}}},
      {"inner_position", {}, {{"x", 640}, {"y", 320}}},
      {"outer_position", {}, {{"x", 640}, {"y", 320}}},
      {"cursor_position", {}, {{"x", 900}, {"y", 500}}},
      {"get_all_windows", {}, Json::array({"main"})},
      {"current_monitor", {}, parse_json(first_monitor)},
      {"primary_monitor", {}, parse_json(first_monitor)},
      {"available_monitors", {}, {parse_json(first_monitor), second_monitor}},
      // Each monitor holds its top left edge, and the next one its bottom right.
      {"monitor_from_point", {{"x", 2559.5}, {"y", 1439}}, parse_json(first_monitor)},
      {"monitor_from_point", {{"x", 2560}, {"y", -360}}, second_monitor},
      {"monitor_from_point", {{"x", 6400}, {"y", 0}}, nullptr},
      {"monitor_from_point", {{"x", 100}, {"y", -1}}, nullptr},
  };
  for (const auto& [command, arguments, answer] : cases) {
    const auto reply = call(fmt::format("plugin:window|{}", command), arguments.is_null() ? Json::object() : arguments);
    EXPECT_EQ(reply["ok"], answer) << command << " " << reply.dump();
  }
}

TEST_F(WindowCommands, FollowTheWindowAndRefuseWhatNoLinuxWindowHas) {
  desktop.window.minimize();
  desktop.window.placed.theme = Theme::dark;
  desktop.window.placed.current_monitor.reset();
  EXPECT_EQ(call("plugin:window|is_minimized")["ok"], true);
  EXPECT_EQ(call("plugin:window|is_focused")["ok"], false);
  EXPECT_EQ(call("plugin:window|theme")["ok"], "dark");
  EXPECT_EQ(call("plugin:window|current_monitor")["ok"], nullptr);

  EXPECT_EQ(call("plugin:window|activity_name")["error"], "Only a window on Android has an activity name.");
  EXPECT_EQ(call("plugin:window|scene_identifier")["error"], "Only a window on iOS has a scene identifier.");
  EXPECT_EQ(call("plugin:window|set_overlay_icon", {{"value", nullptr}})["ok"], nullptr);
  EXPECT_TRUE(output.where("desktop", "set_overlay_icon").empty());
  for (const auto* command : {"hide", "set_focus", "start_dragging", "set_position", "set_size", "set_decorations"}) {
    const auto name = fmt::format("plugin:window|{}", command);
    EXPECT_EQ(call(name)["error"], fmt::format("Command {} not allowed by ACL", name));
  }
}

TEST_F(WindowCommands, ReportADesktopThatDoesNotAnswer) {
  desktop.window.idle = 1999ms;
  EXPECT_EQ(call("idle_seconds")["ok"], 1);
  desktop.window.idle.reset();
  EXPECT_EQ(call("idle_seconds")["error"], "The desktop did not report its last input time.");
  desktop.window.cache_clears_in_time = false;
  EXPECT_EQ(call("clear_cache")["error"], "Timed out clearing the launcher cache.");
}

}  // namespace
}  // namespace orvel
