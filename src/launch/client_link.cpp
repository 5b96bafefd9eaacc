/*
 * Connects the launcher with the client inside a running game. The constructor prepares the switch
 * channel and the media folder and enters both in the environment, so it has to run before the
 * game's process is started. After that, `read_game_output` is called again and again with the
 * game's process id; it reads the new output lines and offers each to several parsers. Slow
 * answers, such as account switches and media keys, run as separate tasks.
 */
#include "launch/client_link.h"

#include "accounts/store.h"
#include "logs/log_tags.h"
#include "media/game_media.h"
#include "media/media_bridge.h"
#include "media/spotify_session.h"

namespace orvel {
namespace {

// Counts distinct requests over the whole life of one game; later ones are ignored. This also
// bounds the set of nonces.
constexpr size_t MAX_SWITCH_REQUESTS = 256;
// Keys that come sooner after the last one are dropped.
constexpr Duration MEDIA_KEY_PAUSE = 350ms;

}  // namespace

ClientLink::ClientLink(const LaunchContext& context, Path output_log, Environment& environment)
    : context_(context),
      channel_(create_switch_channel(context.app)),
      media_dir_(attempt([&] { return game_media_dir(context.app); })),
      output_log_(std::move(output_log)) {
  add_switch_variables(environment, *channel_, accounts_list(context.app));
  if (media_dir_) {
    write_radio_state_file(context.media.radio, *media_dir_);
    add_media_variables(environment, *media_dir_);
  }
  // Opens the member, because the parameter has been moved from. If this fails, the game still
  // runs, and `read_game_output` does nothing.
  log_failure("Could not monitor Orvel server time", [&] { reader_.emplace(output_log_); });
}

std::stop_source ClientLink::start_now_playing() const {
  if (!media_dir_) return {};
  return context_.app.tasks.spawn("Could not tell the game what is playing",
                                  [context = context_, folder = *media_dir_](std::stop_token stop) {
                                    write_game_now_playing(context.app, context.media.covers, folder, stop);
                                  });
}

void ClientLink::read_game_output(uint32_t pid, Duration elapsed) {
  if (!reader_) return;
  // Lines from one read share the same `elapsed`, so server times are only as fine as the interval
  // between reads.
  for (const auto& kept : reader_->read_lines()) {
    const auto line = kept.view();
    take_switch_request(line);
    if (const auto report = extract_log_tag(line, PRESENCE_TAG))
      presence_apply_payload(context_.presence, pid, *report);
    if (const auto command = extract_log_tag(line, RADIO_TAG)) forward_radio_game_command(context_.app, *command);
    if (const auto word = extract_log_tag(line, SPOTIFY_TAG)) take_media_key(*word);
    take_server_time(line, elapsed);
  }
}

void ClientLink::take_switch_request(const ConsoleLine& line) {
  const auto request = parse_switch_request(*channel_, line);
  if (!request || answered_requests_.size() >= MAX_SWITCH_REQUESTS) return;
  // `insert` reports false for a nonce that is already there, so a request printed twice is
  // answered once.
  if (!answered_requests_.insert(request->nonce).second) return;
  context_.app.tasks.spawn("Could not respond to in-game account switch",
                           [&app = context_.app, channel = channel_, request = *request](std::stop_token) {
                             answer_switch_request(app, *channel, request);
                           });
}

void ClientLink::take_media_key(std::string_view word) {
  auto& app = context_.app;
  const auto key = parse_media_key(word);
  if (!key || (last_media_key_ && app.clock.since(*last_media_key_) < MEDIA_KEY_PAUSE)) return;
  // Only an accepted key sets the time, so a held key still gets through now and then: of keys at
  // 0, 200 and 400 ms, the first and third count. The clock tells when a line was read, not
  // printed, so keys from one read usually count as one.
  last_media_key_ = app.clock.now();
  app.tasks.spawn("Could not press a media key", [&app, key](std::stop_token) { control_spotify_session(app, *key); });
}

void ClientLink::take_server_time(const ConsoleLine& line, Duration elapsed) {
  if (const auto report = parse_presence_line(line)) {
    track_server_time(server_time_, report->server_key(), elapsed.count());
  }
}

}  // namespace orvel
