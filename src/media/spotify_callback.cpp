#include "media/spotify_callback.h"

#include <mutex>

#include "base/task_pool.h"
#include "io/connection_workers.h"
#include "media/loopback_http.h"

namespace orvel {
namespace {

constexpr std::string_view CALLBACK_PATH = "/callback";
constexpr std::string_view CALLBACK_PAGE = "Return to Orvel Client to see the result.";
constexpr Duration BROWSER_PATIENCE = 120s;
// Browsers open spare connections and leave them silent; those must not hold up the real one, so each has a thread
// of its own, and a silent one gives way to a newer connection once these are all taken.
constexpr Duration CONNECTION_PATIENCE = 2s;
constexpr size_t MAX_CONNECTIONS = 8;

Socket accept_in_time(Listener& listener, const Deadline& deadline) {
  try {
    deadline.check();
    return listener.accept(deadline);
  } catch (const Error& failure) {
    if (!failure.is(std::errc::timed_out)) throw;
    throw Error("Spotify did not return to Orvel. Check the message in your browser and try again.");
  }
}

// Answers the connection's request, and hands back its query when it is the awaited callback.
std::optional<FormFields> serve(Socket& peer, std::string_view state, const ConnectionWorkers::Heard& heard,
                                const Deadline& deadline) {
  const auto request = read_get_request(peer, deadline);
  heard();
  if (!request || request->path != CALLBACK_PATH || field_value(request->query, "state") != state) {
    peer.write(not_found_answer(), deadline);
    return std::nullopt;
  }
  const auto head = answer_head("200 OK", CALLBACK_PAGE.size(), {{"Content-Type", "text/plain; charset=utf-8"}});
  attempt([&] { peer.write(head + std::string(CALLBACK_PAGE), deadline); });
  return request->query;
}

// The first query that carries the awaited state, from whichever connection brings it.
class AwaitedCallback {
 public:
  explicit AwaitedCallback(std::stop_token stop) : on_stop_(std::move(stop), [this] { ended_.request_stop(); }) {}

  void take(FormFields query) {
    const std::lock_guard lock(mutex_);
    if (!query_) query_ = std::move(query);
    ended_.request_stop();
  }

  std::optional<FormFields> query() {
    const std::lock_guard lock(mutex_);
    return query_;
  }

  // Requested once the callback came, or the wait was stopped.
  std::stop_token ended() const { return ended_.get_token(); }

 private:
  std::mutex mutex_;
  std::optional<FormFields> query_;
  std::stop_source ended_;
  std::stop_callback<std::function<void()>> on_stop_;
};

FormFields await_query(Listener& listener, std::string_view state, const Clock& clock, std::stop_token stop) {
  AwaitedCallback awaited(stop);
  const Deadline deadline(clock, BROWSER_PATIENCE, awaited.ended());
  ConnectionWorkers connections(MAX_CONNECTIONS, "Could not answer the browser",
                                [&](Socket& peer, const ConnectionWorkers::Heard& heard, std::stop_token own_stop) {
                                  const Deadline patience(clock, CONNECTION_PATIENCE, own_stop);
                                  auto query = attempt([&] { return serve(peer, state, heard, patience); });
                                  if (query && *query) awaited.take(**std::move(query));
                                });
  while (true) {
    try {
      connections.serve(accept_in_time(listener, deadline), awaited.ended());
    } catch (const Error&) {
      // The wait ends as the callback comes; any other end is the failure.
      if (auto query = awaited.query()) return *std::move(query);
      throw;
    }
  }
}

}  // namespace

std::string spotify_redirect_address(const Listener& listener) {
  return fmt::format("http://127.0.0.1:{}{}", listener.port(), CALLBACK_PATH);
}

std::string await_spotify_callback(Listener listener, std::string_view state, const Clock& clock,
                                   std::stop_token stop) {
  const WaitingForPlayer waiting;
  const auto query = await_query(listener, state, clock, std::move(stop));
  const auto code = field_value(query, "code").value_or("");
  if (code.empty()) throw Error("Spotify authorization was cancelled.");
  return code;
}

}  // namespace orvel
