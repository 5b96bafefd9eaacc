/*
 * Runs cycles until it is told to stop, sleeping after each for as long as the cycle answers. A
 * cycle refreshes the settings, copies the model, builds the activity and sends it if Discord has
 * not accepted that same one. Lost or refused connections are dropped and tried again in a later
 * cycle.
 */
#include "social/presence_loop.h"

#include "platform/process.h"
#include "social/activity.h"
#include "social/discord_ipc.h"

namespace orvel {
namespace {

constexpr Duration CONNECTED_PAUSE = 3s;
constexpr Duration UNCONNECTED_PAUSE = 10s;
// Only a command shows that the client has gone, so an unchanged activity is sent again now and then.
constexpr uint64_t RESEND_CYCLES = 12;

}  // namespace

Duration PresenceLoop::cycle() {
  if (auto settings = attempt([&] { return settings_get(app_); })) settings_ = std::move(settings);
  const auto model = presence_.snapshot();
  // The handshake bound the pipe to one application, so another id, or none, needs this one
  // closed. It must happen before the early return below.
  if (connection_ && connection_->app_id != model.app_id) connection_.reset();
  if (!model.app_id) return UNCONNECTED_PAUSE;

  const auto activity = current_activity(model);
  // A null activity is no reason to connect, but an open connection still receives it, which
  // clears what was shown.
  if (!connection_ && !activity.is_null()) connect(*model.app_id);
  if (connection_) keep_showing(activity);
  return connection_ ? CONNECTED_PAUSE : UNCONNECTED_PAUSE;
}

Json PresenceLoop::current_activity(const PresenceModel& model) {
  // The defaults would publish the name and the server of a player who may have hidden them.
  if (!settings_) return nullptr;
  return build_presence_activity(model, *settings_, app_.desktop.window.idle_time().value_or(0s));
}

void PresenceLoop::connect(const std::string& app_id) {
  if (auto pipe = discord_connect(app_, app_id, stop_)) connection_ = {.pipe = std::move(*pipe), .app_id = app_id};
}

void PresenceLoop::keep_showing(const Json& activity) {
  // Sending may drop the connection and this reference with it, so nothing may use it after that
  // call.
  auto& accepted = connection_->accepted;
  if (!accepted || *accepted != activity) {
    send(activity);
  } else if (counter_ % RESEND_CYCLES == 0) {
    // Forgetting the acceptance makes the next cycle send again. After a send with nonce 1, eleven
    // cycles count up to 12, the twelfth lands here and the thirteenth sends nonce 13, about 39
    // seconds later.
    accepted.reset();
  } else {
    ++counter_;
  }
}

void PresenceLoop::send(const Json& activity) {
  const Json command{{"cmd", "SET_ACTIVITY"},
                     {"args", {{"pid", own_process_id()}, {"activity", activity}}},
                     {"nonce", std::to_string(++counter_)}};
  const Deadline deadline(app_.clock, DISCORD_PATIENCE, stop_);
  if (attempt([&] { return discord_command(connection_->pipe, command, deadline); }) == true) {
    // Recorded only on acceptance, so an activity that was refused is not taken for shown.
    connection_->accepted.emplace(activity);
  } else {
    connection_.reset();
  }
}

void presence_task(const AppHandle& app, const Presence& presence, std::stop_token stop) {
  PresenceLoop loop(app, presence, stop);
  while (app.clock.sleep(loop.cycle(), stop)) {
  }
}

}  // namespace orvel
