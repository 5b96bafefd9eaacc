// The one door from the pages into native code: finds a command, decodes its arguments, runs it and replies once.
//
//   commands.in_place("worlds_backup", {"version", "folder"},
//                     [&](std::string version, std::string folder) { return worlds_backup(app, version, folder); });
//
// A body's parameters are any types that json_record.h reads, or a Channel; an optional one may be absent or null.
// It answers anything that json_record.h writes, or nothing, and fails by throwing the player's sentence.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "bridge/app_handle.h"
#include "bridge/command_arguments.h"

namespace orvel {

class Dispatcher {
 public:
  using Keys = std::vector<std::string_view>;

  explicit Dispatcher(AppHandle& app) : app_(app) {}

  // Runs in the order called, one such command at a time. For short work on local files and state.
  void in_place(std::string name, Keys keys, auto body) {
    add(std::move(name), Kind::in_place, keys, wrap(keys, body));
  }
  void in_place(std::string name, auto body) { in_place(std::move(name), {}, body); }

  // Runs beside everything else. For whatever waits on the network, a process or the player.
  void task(std::string name, Keys keys, auto body) { add(std::move(name), Kind::task, keys, wrap(keys, body)); }
  void task(std::string name, auto body) { task(std::move(name), {}, body); }

  // Runs on the thread that delivers the call, ahead of any waiting command. Only for bodies that never wait.
  void at_once(std::string name, Keys keys, auto body) { add(std::move(name), Kind::at_once, keys, wrap(keys, body)); }
  void at_once(std::string name, auto body) { at_once(std::move(name), {}, body); }

  // Takes one call, {"id", "command", "args"}, and returns without waiting for its body.
  void dispatch(Json call);

  // Waits until every call so far has its reply.
  void wait_until_answered();

  // Every command with the keys of its arguments, by name.
  std::map<std::string, Keys> signatures() const;

 private:
  enum class Kind { in_place, task, at_once };
  // Answers JSON text.
  using Handler = std::function<std::string(const CommandArguments&)>;

  struct Command {
    Kind kind;
    Keys keys;
    Handler handler;
  };

  template <typename Body>
  static Handler wrap(Keys keys, Body body) {
    return wrap_call(std::move(keys), body, &Body::operator());
  }

  template <typename Body, typename Result, typename... Parameters>
  static Handler wrap_call(Keys keys, Body body, Result (Body::*)(Parameters...) const) {
    if (keys.size() != sizeof...(Parameters)) throw std::logic_error("A command needs one key for each parameter.");
    return [keys, body]([[maybe_unused]] const CommandArguments& arguments) -> std::string {
      // Braces, because they decode from left to right: the first bad argument is the one reported.
      [[maybe_unused]] auto next_key = [key = keys.begin()]() mutable { return *key++; };
      std::tuple<std::decay_t<Parameters>...> values{arguments.decode<std::decay_t<Parameters>>(next_key())...};
      if constexpr (std::is_void_v<Result>) {
        std::apply(body, std::move(values));
        return "null";
      } else {
        return json_text(std::apply(body, std::move(values)));
      }
    };
  }

  void add(std::string name, Kind kind, Keys keys, Handler handler);
  // Takes the call's texts for the body's arguments.
  void answer(const std::string& name, const Handler& handler, Json& call);
  void count_open_calls(int change);

  AppHandle& app_;
  std::map<std::string, Command> commands_;
  std::mutex mutex_;
  std::condition_variable answered_;
  int open_calls_ = 0;
  SerialLane lane_;
};

}  // namespace orvel
