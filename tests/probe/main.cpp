// toolkit-probe: the real toolkit around a blank page, with every desktop service as a command, so that a journey can
// try the window and the services without a feature in between. Never shipped.
#include <malloc.h>

#include "bridge/web_assets.h"
#include "bridge/window_commands.h"
#include "config/identity.h"
#include "platform/toolkit.h"

namespace orvel {
namespace {

// The commands keep a reference to app, so it must outlive the dispatcher's last call.
void register_wire_commands(Dispatcher& commands, AppHandle& app) {
  commands.in_place("echo", {"text"}, [](std::string text) { return text; });
  // Adds to the same app.assets that the local_file callback in run() consults, so a journey calls
  // this before the page asks for that file.
  commands.in_place("allow", {"path"}, [&](std::string path) { app.assets.allow_file(path); });
  // Sends 0 up to but not including to: 3 gives 0, 1, 2, and 0 sends nothing.
  commands.task("count", {"to", "channel"}, [](uint32_t to, Channel channel) {
    for (uint32_t number = 0; number < to; ++number)
      channel.send(number);
  });
  // The bytes this process has allocated and not yet freed, so that a test can see what the wire keeps.
  commands.in_place("heap_in_use", [] {
    const auto heap = mallinfo2();
    // uordblks leaves out blocks that malloc maps separately, which hblkhd counts. Without the
    // second term a large buffer would not show up.
    return static_cast<uint64_t>(heap.uordblks + heap.hblkhd);
  });
}

void register_desktop_commands(Dispatcher& commands, Desktop& desktop) {
  commands.task("hide", [&] { desktop.window.hide(); });
  commands.task("present", [&] { desktop.window.present(); });
  // A minimized window can still be visible to the toolkit, so both flags are needed.
  commands.task("is_shown", [&] { return desktop.window.state().visible && !desktop.window.state().minimized; });
  commands.task("pick_file", [&] { return desktop.dialogs.pick_file({"Pick", {{"Pictures", {"png"}}}}); });
  commands.task("save_file", {"folder"}, [&](std::string folder) {
    return desktop.dialogs.save_file({.title = "Save", .folder = folder, .file_name = "saved.json"});
  });
  commands.task("confirm", [&] { return desktop.dialogs.confirm({"Sure?", "Really?", "_Yes", "_No"}); });
  commands.task("open_url", {"url"}, [&](std::string url) { desktop.opener.open_url(url); });
  commands.task("reveal", {"path"}, [&](std::string path) { desktop.opener.reveal(path); });
  // Uses the same fixed key as load, so a journey can read back what it stored.
  commands.task("store", {"text"}, [&](std::string text) { desktop.keyring.store("probe", Secret(std::move(text))); });
  commands.task("load", [&] {
    const auto secret = desktop.keyring.load("probe");
    // Both branches must have one type, hence the explicit optional; a missing secret becomes
    // nullopt rather than an empty string.
    return secret ? std::optional(secret->reveal()) : std::nullopt;
  });
  commands.task("sign_in", {"url"}, [&](std::string url) {
    const auto is_answer = [](const std::string& address) { return address.starts_with("https://done.example/"); };
    return desktop.sign_in.run({"Sign in", url, 500, 640, is_answer}, {});
  });
}

// Builds from the bottom up: app borrows the toolkit's desktop, and the dispatcher is built on
// app. All commands are registered before toolkit->run, which starts to deliver calls.
[[noreturn]] void run() {
  const auto folders = known_folders(config::IDENTIFIER);
  const auto toolkit = open_toolkit({.identifier = std::string(config::IDENTIFIER),
                                     .title = std::string(config::PRODUCT_NAME),
                                     .width = 800,
                                     .height = 600,
                                     .min_width = 400,
                                     .min_height = 300,
                                     .background = "white",
                                     .folders = folders,
                                     .automation = true});
  SystemClock clock;
  AppHandle app{.folders = folders,
                .desktop = toolkit->desktop(),
                .clock = clock,
                .pages = PageLink([&](std::string message) { toolkit->send_to_page(std::move(message)); })};
  Dispatcher commands(app);
  register_window_commands(commands, app.desktop.window);
  register_wire_commands(commands, app);
  register_desktop_commands(commands, app.desktop);
  // These callbacks refer to locals of this function, which stay alive because it never returns.
  // Every page path gets the same blank document.
  toolkit->run({.take_call = [&](Json call) { commands.dispatch(std::move(call)); },
                .page_file =
                    [](const std::string&) {
                      return WebResource{"<!doctype html><body>", "text/html"};
                    },
                .local_file = [&](const std::string& path) { return local_asset(app.assets, path); },
                .resized = [] {}});
  // Ends the process without running destructors or atexit handlers, so the locals that commands
  // refer to are never torn down. It also keeps the noreturn promise.
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace
}  // namespace orvel

int main() {
  orvel::run();
}
