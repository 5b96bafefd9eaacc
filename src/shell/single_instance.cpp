#include "shell/single_instance.h"

#include "base/digest.h"
#include "base/text.h"
#include "base/unicode.h"
#include "config/identity.h"
#include "platform/file_system.h"
#include "shell/main_window.h"

namespace orvel {
namespace {

constexpr std::string_view LINE_END = "\n";
constexpr std::string_view RECEIVED = "\x01";
constexpr size_t MAX_LINE_BYTES = 511;
constexpr Duration PATIENCE = 2s;
constexpr int CONNECT_ATTEMPTS = 30;
constexpr Duration CONNECT_PAUSE = 50ms;

// The primary holds its claim but does not listen yet, has just ended, or has too many callers waiting.
bool is_passing(const Error& failure) {
  return failure.is_not_found() || failure.is(std::errc::connection_refused) ||
         failure.is(std::errc::connection_reset) || failure.is(std::errc::resource_unavailable_try_again);
}

void send_line(Socket& primary, const Clock& clock, std::string_view text) {
  primary.write(fmt::format("{}{}", text, LINE_END), Deadline(clock, PATIENCE));
  if (primary.read_exactly(RECEIVED.size(), Deadline(clock, PATIENCE)) != RECEIVED) {
    throw Error("Unexpected Orvel instance response.");
  }
}

void serve_later_start(AppHandle& app, PendingLink& pending, Socket caller, std::stop_token stop) {
  const auto patience = [&] { return Deadline(app.clock, PATIENCE, stop); };
  const auto line = attempt([&] { return caller.read_until(LINE_END, MAX_LINE_BYTES, patience()); });
  if (!line || !is_valid_utf8(*line)) return;

  if (auto link = parse_deep_link(*line)) offer_deep_link(app, pending, *std::move(link));
  attempt([&] {
    caller.write(RECEIVED, patience());
    // The window comes forward once the caller has gone.
    caller.read_some(1, patience());
  });
  restore_main_window(app);
}

}  // namespace

Path instance_socket_path(const KnownFolders& folders) {
  const auto owner = fmt::format("{}:{}", config::IDENTIFIER, ascii_lower(folders.home.string()));
  return folders.runtime / ("OrvelClient-" + digest_hex(Algorithm::sha256, owner));
}

std::optional<Listener> hand_over_to_primary(const KnownFolders& folders, Clock& clock, std::string_view link_text) {
  const auto path = instance_socket_path(folders);
  create_folders(path.parent_path());
  for (int attempts = 1;; ++attempts) {
    if (auto listener = Listener::claim_local(path)) return listener;
    try {
      auto primary = Socket::connect_local(path);
      send_line(primary, clock, link_text);
      return std::nullopt;
    } catch (const Error& failure) {
      if (!is_passing(failure) || attempts == CONNECT_ATTEMPTS) throw;
    }
    clock.sleep(CONNECT_PAUSE, {});
  }
}

void start_deep_link_server(AppHandle& app, PendingLink& pending, Listener& listener) {
  app.tasks.spawn("Could not receive an Orvel link", [&](std::stop_token stop) {
    try {
      while (true)
        serve_later_start(app, pending, listener.accept(Deadline(stop)), stop);
    } catch (const Error&) {
      if (!stop.stop_requested()) throw;
    }
  });
}

}  // namespace orvel
