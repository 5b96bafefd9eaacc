#include "media/spotify_callback.h"

#include "base/task_pool.h"
#include "media/loopback_http.h"

namespace orvel {
namespace {

constexpr std::string_view CALLBACK_PATH = "/callback";
constexpr std::string_view CALLBACK_PAGE = "Return to Orvel Client to see the result.";
constexpr Duration BROWSER_PATIENCE = 120s;
// Browsers open spare connections and leave them silent; those must not hold up the real one.
constexpr Duration CONNECTION_PATIENCE = 2s;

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
std::optional<FormFields> serve(Socket peer, std::string_view state, const Deadline& deadline) {
  const auto request = read_get_request(peer, deadline);
  if (!request || request->path != CALLBACK_PATH || field_value(request->query, "state") != state) {
    peer.write(not_found_answer(), deadline);
    return std::nullopt;
  }
  const auto head = answer_head("200 OK", CALLBACK_PAGE.size(), {{"Content-Type", "text/plain; charset=utf-8"}});
  attempt([&] { peer.write(head + std::string(CALLBACK_PAGE), deadline); });
  return request->query;
}

}  // namespace

std::string spotify_redirect_address(const Listener& listener) {
  return fmt::format("http://127.0.0.1:{}{}", listener.port(), CALLBACK_PATH);
}

std::string await_spotify_callback(Listener listener, std::string_view state, const Clock& clock,
                                   std::stop_token stop) {
  const WaitingForPlayer waiting;
  const Deadline deadline(clock, BROWSER_PATIENCE, stop);
  std::optional<FormFields> query;
  while (!query) {
    auto peer = accept_in_time(listener, deadline);
    attempt([&] { query = serve(std::move(peer), state, Deadline(clock, CONNECTION_PATIENCE, stop)); });
  }
  const auto code = field_value(*query, "code").value_or("");
  if (code.empty()) throw Error("Spotify authorization was cancelled.");
  return code;
}

}  // namespace orvel
