/*
 * Holds a WebSocket open for the selected account and reconnects until it is stopped or the
 * account is suspended. Each turn of `run` drops stale messages, connects and relays both ways;
 * the outcome then decides between a token renewal, a wait and a final notice. The queue is shared
 * with the senders and is closed when the task ends.
 */
#include "social/realtime_task.h"

#include "accounts/api_address.h"
#include "accounts/renewal.h"
#include "accounts/store.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "social/social_session.h"

namespace orvel {
namespace {

constexpr Duration CONNECT_TIMEOUT = 12s;
constexpr Duration ACCOUNT_CHECK_INTERVAL = 3s;
constexpr Duration FIRST_BACK_OFF = 2s;
constexpr Duration LONGEST_BACK_OFF = 30s;
constexpr size_t MAX_INCOMING_BYTES = 16 << 20;
constexpr uint16_t SUSPENDED_CLOSE_CODE = 4003;

enum class Outcome { offline, token_refused, suspended };

class RealtimeTask {
 public:
  RealtimeTask(const AppHandle& app, const Channel& events, std::stop_token stop, Outbox& queue)
      : app_(app), events_(events), stop_(std::move(stop)), queue_(queue) {}

  void run() {
    while (!stop_.stop_requested()) {
      // What the page sent while offline is stale; it catches up when the service greets it.
      queue_.take();
      // An error on the way, such as having no selected account, counts as offline, so the loop
      // goes on to retry.
      const auto outcome = attempt([&] { return connect_and_relay(); }).value_or(Outcome::offline);
      if (stop_.stop_requested()) return;
      if (outcome == Outcome::suspended) return report_suspension();
      // The exchange sets the flag while testing it, so a second refusal without a connection in
      // between falls to the wait below. After a renewal the next attempt follows at once, with no
      // status sent.
      if (outcome == Outcome::token_refused && !std::exchange(has_renewed_, true)) {
        attempt([&] { renew_active_session(app_); });
      } else {
        emit_status(false);
        back_off();
      }
    }
  }

 private:
  Outcome connect_and_relay() {
    const auto session = load_social_session(app_);
    const auto request = realtime_address(api_base(app_), session.session_token());
    std::optional<WebSocket> socket;
    try {
      socket.emplace(request, Deadline(app_.clock, CONNECT_TIMEOUT, stop_));
    } catch (const Error& cause) {
      return cause.is(std::errc::permission_denied) ? Outcome::token_refused : Outcome::offline;
    }
    // A connection that opened ends the run of failures: a later refusal may renew again, and the
    // waits start over at two seconds.
    has_renewed_ = false;
    back_off_ = FIRST_BACK_OFF;
    relay(*socket, session.account_id());
    // Without the suspension code, even a switch of account counts as offline: `run` waits two
    // seconds and then loads the newly selected account's session.
    return socket->close_code() == SUSPENDED_CLOSE_CODE ? Outcome::suspended : Outcome::offline;
  }

  void relay(WebSocket& socket, const std::string& account_id) {
    // `receive` is not given the stop token itself; a stop reaches its wait by waking the queue.
    const std::stop_callback on_stop(stop_, [&] { queue_.wake(); });
    auto checked = app_.clock.now();
    if (!stop_.stop_requested()) emit_status(true);
    while (!socket.has_ended()) {
      const auto batch = queue_.take();
      // Only after `take`, so that a stop is either seen here or ends the wait below.
      if (stop_.stop_requested()) return;
      if (app_.clock.since(checked) >= ACCOUNT_CHECK_INTERVAL) {
        if (selected_account_id(app_) != account_id) return;
        checked = app_.clock.now();
      }
      for (const auto& message : batch.messages)
        socket.send(message);
      // Waits no longer than until the next account check: if the last one was 1 s ago, 2 s
      // remain. `batch.more` can end the wait earlier.
      const Deadline next_turn(app_.clock, ACCOUNT_CHECK_INTERVAL - app_.clock.since(checked), batch.more);
      if (const auto text = socket.receive(next_turn)) forward(*text);
    }
  }

  void forward(std::string_view text) const {
    // Text that is not valid JSON is dropped, and the connection goes on.
    if (auto payload = attempt([&] { return parse_json(text); })) emit_message(std::move(*payload));
  }

  void back_off() {
    app_.clock.sleep(back_off_, stop_);
    // Doubled after the wait, so the waits run 2, 4, 8, 16, 30 and then stay at 30 seconds.
    back_off_ = std::min(back_off_ * 2, LONGEST_BACK_OFF);
  }

  void report_suspension() {
    // Closed before the page is told, so that nothing it sends in answer is queued for a task that
    // is ending.
    queue_.close();
    emit_status(false);
    emit_message({{"type", "suspended"}});
  }

  void emit_status(bool online) const { events_.send(Json{{"kind", "status"}, {"online", online}}); }
  void emit_message(Json payload) const { events_.send(Json{{"kind", "message"}, {"payload", std::move(payload)}}); }

  const AppHandle& app_;
  const Channel& events_;
  const std::stop_token stop_;
  Outbox& queue_;
  Duration back_off_ = FIRST_BACK_OFF;
  // One run of failed attempts gets one renewal.
  bool has_renewed_ = false;
};

}  // namespace

WebSocketRequest realtime_address(std::string_view api_base, const Secret& token) {
  auto url = orvel_api_url(api_base, "/api/v1/");
  url.scheme = url.scheme == "https" ? "wss" : "ws";
  url.path = "/ws";
  url.query = "kind=launcher";
  // The token becomes an entry in a header's list of protocols, where a space or comma would split
  // it. An empty token fails here too.
  if (!is_word(token.reveal(), 1, SIZE_MAX, "._-")) throw Error("Sign in again before connecting to realtime.");
  return {.url = url.text(),
          .protocols = {Secret("orvel-auth"), token},
          .bypass_proxy = url.is_local(),
          .max_message_bytes = MAX_INCOMING_BYTES};
}

void realtime_task(const AppHandle& app, const Channel& events, std::stop_token stop, Outbox& queue) {
  // Runs on an exception as well, so senders do not go on filling a queue that nobody empties.
  const ScopeExit refuse_further_messages([&] { queue.close(); });
  RealtimeTask(app, events, std::move(stop), queue).run();
}

}  // namespace orvel
