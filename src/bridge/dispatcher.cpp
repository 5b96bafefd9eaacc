/*
 * Looks a page's call up in a table filled by add, runs its handler on the delivering thread, on
 * the lane or as a task, and sends the result or the failure to the pages. The table is read
 * without the mutex, so registration has to be over before the first dispatch; the mutex guards
 * only the count of open calls.
 */
#include "bridge/dispatcher.h"

#include <memory>

namespace orvel {
namespace {

// Names like "plugin:window|minimize" are operations of the window; the pages may call only those registered.
std::string refusal(const std::string& name) {
  if (name.starts_with("plugin:")) return fmt::format("Command {} not allowed by ACL", name);
  return fmt::format("Command {} not found", name);
}

}  // namespace

void Dispatcher::add(std::string name, Kind kind, Keys keys, Handler handler) {
  // A second registration leaves the first untouched. `name` is copied in, not moved, because the
  // message below still needs it.
  if (!commands_.try_emplace(name, kind, std::move(keys), std::move(handler)).second) {
    throw std::logic_error(fmt::format("The command {} is registered twice.", name));
  }
}

void Dispatcher::dispatch(Json call) {
  const auto name = text_at(call, "command").value_or("");
  const auto found = commands_.find(name);
  if (found == commands_.end()) return app_.pages.reject(member(call, "id"), refusal(name));

  // Counted before the call is handed over; otherwise wait_until_answered could see zero while the
  // call still sits in a queue.
  count_open_calls(+1);
  // Shared, because a call can carry whole files and must not be copied on its way to a thread.
  const auto run = [this, found, call = std::make_shared<Json>(std::move(call))] {
    answer(found->first, found->second.handler, *call);
    count_open_calls(-1);
  };
  switch (found->second.kind) {
    case Kind::at_once:
      run();
      break;
    case Kind::in_place:
      lane_.post(run);
      break;
    case Kind::task:
      app_.tasks.post("Could not answer " + name, [run](std::stop_token) { run(); });
      break;
  }
}

void Dispatcher::answer(const std::string& name, const Handler& handler, Json& call) {
  const auto id = member(call, "id");
  Json none;
  const auto args = call.find("args");
  try {
    // Decoding happens inside the handler, so a bad argument ends in the same catches as a failing
    // body.
    app_.pages.reply(id, handler(CommandArguments(name, args == call.end() ? none : *args, app_.pages)));
  } catch (const Error& error) {
    app_.pages.reject(id, error.what());
  } catch (const std::exception& fault) {
    const auto sentence = fmt::format("Command {} failed unexpectedly: {}", name, fault.what());
    log_line(sentence);
    app_.pages.reject(id, sentence);
  }
}

void Dispatcher::count_open_calls(int change) {
  const std::lock_guard lock(mutex_);
  open_calls_ += change;
  answered_.notify_all();
}

void Dispatcher::wait_until_answered() {
  std::unique_lock lock(mutex_);
  // A body must not wait here: its own call stays counted until it returns.
  answered_.wait(lock, [&] { return open_calls_ == 0; });
}

std::map<std::string, Dispatcher::Keys> Dispatcher::signatures() const {
  std::map<std::string, Keys> signatures;
  for (const auto& [name, command] : commands_)
    signatures.emplace(name, command.keys);
  return signatures;
}

}  // namespace orvel
