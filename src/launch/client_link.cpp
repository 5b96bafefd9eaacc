#include "launch/client_link.h"

#include "logs/log_tags.h"

namespace orvel {
namespace {

constexpr size_t MAX_SWITCH_REQUESTS = 256;

}  // namespace

ClientLink::ClientLink(const LaunchContext& context, std::shared_ptr<const SwitchChannel> channel, Path output_log)
    : context_(context), channel_(std::move(channel)), output_log_(std::move(output_log)) {
  log_failure("Could not monitor Orvel server time", [&] { reader_.emplace(output_log_); });
}

void ClientLink::read_game_output(uint32_t pid, Duration elapsed) {
  if (!reader_) return;
  for (const auto& line : reader_->read_lines()) {
    take_switch_request(line);
    if (const auto report = extract_log_tag(line, PRESENCE_TAG))
      presence_apply_payload(context_.presence, pid, *report);
    take_server_time(line, elapsed);
  }
}

void ClientLink::take_switch_request(std::string_view line) {
  const auto request = parse_switch_request(*channel_, line);
  if (!request || answered_requests_.size() >= MAX_SWITCH_REQUESTS) return;
  if (!answered_requests_.insert(request->nonce).second) return;
  context_.app.tasks.spawn("Could not respond to in-game account switch",
                           [&app = context_.app, channel = channel_, request = *request](std::stop_token) {
                             answer_switch_request(app, *channel, request);
                           });
}

void ClientLink::take_server_time(std::string_view line, Duration elapsed) {
  if (const auto report = parse_presence_line(line)) {
    track_server_time(server_time_, report->server_key(), elapsed.count());
  }
}

}  // namespace orvel
