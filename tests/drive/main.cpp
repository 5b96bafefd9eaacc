// orvel-drive: the launcher's core and wiring with a scripted desktop, driven by one JSON object a line.
//
//   in   {"id":1,"command":"settings_get","args":{}}
//   in   {"dialog":"/path"}       the next dialog's answer: a path, a list of paths, true, false or null
//   in   {"signIn":"https://..."} where the next sign-in window ends; null closes it
//   in   {"keyring":false}        whether the desktop has a keyring
//   in   {"advance":60000}        moves the clock ahead by that many milliseconds
//   in   {"commands":true}        asks for every command with its argument keys
//   out  {"id":1,"ok":...}   {"id":1,"error":"..."}   {"event":...}   {"channel":...}   {"desktop":"open_url",...}
//   out  {"commands":{"settings_set":["patch"],...}}
//   --version                prints the stamped version, as an update's trial run asks of the real launcher
//
// It ends once its input has ended and all calls are answered.
#include <iostream>

#include "app/launcher.h"
#include "app/this_installation.h"
#include "config/identity.h"
#include "doubles/scripted_desktop.h"
#include "doubles/test_clock.h"
#include "drive/input_lines.h"
#include "platform/time_zone.h"
#include "updates/installation.h"

namespace orvel {
namespace {

void write_line(const std::string& line) {
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  std::cout << line << std::endl;
}

class Drive {
 public:
  [[noreturn]] void run() {
    launcher_.start();
    while (input_.next_line()) {
      log_failure("Could not read a line of input", [&] { take(parse_json_pieces([&] { return input_.piece(); })); });
      input_.skip_rest();
    }
    launcher_.commands().wait_until_answered();
    launcher_.exit(0);
  }

 private:
  void take(Json input) {
    if (input.contains("dialog")) return desktop_.dialogs.answers.push(input["dialog"]);
    if (input.contains("signIn")) return desktop_.sign_in.answers.push(input["signIn"]);
    if (const auto available = bool_at(input, "keyring")) return desktop_.keyring.available.store(*available);
    if (const auto milliseconds = signed_at(input, "advance")) return clock_.advance(Duration(*milliseconds));
    if (bool_at(input, "commands") == true) return list_commands();
    launcher_.commands().dispatch(std::move(input));
  }

  void list_commands() {
    Json commands = Json::object();
    for (const auto& [name, keys] : launcher_.commands().signatures())
      commands[name] = Json(std::vector<std::string>(keys.begin(), keys.end()));
    write_line(json_text(Json{{"commands", commands}}));
  }

  InputLines input_;
  KnownFolders folders_ = known_folders(config::IDENTIFIER);
  TestClock clock_{TestClock::Mode::flowing};
  ScriptedDesktop desktop_{folders_.data_home / "drive-keyring", [](const Json& line) { write_line(json_text(line)); }};
  Launcher launcher_{folders_, desktop_.services(), clock_, write_line};
};

}  // namespace
}  // namespace orvel

int main(int argc, char** argv) {
  if (argc == 2 && argv[1] == orvel::VERSION_OPTION) {
    std::cout << orvel::this_installation().version << '\n';
    return EXIT_SUCCESS;
  }
  orvel::pin_time_zone();
  orvel::forget_relative_base_folders();
  std::ios::sync_with_stdio(false);
  orvel::Drive().run();
}
