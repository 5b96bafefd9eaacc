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
