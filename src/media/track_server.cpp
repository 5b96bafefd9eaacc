#include "media/track_server.h"

#include "base/text.h"
#include "io/connection_workers.h"
#include "io/files.h"
#include "media/audio_files.h"
#include "media/loopback_http.h"

namespace orvel {
namespace {

constexpr size_t ADDRESS_RANDOM_BYTES = 16;
constexpr size_t PIECE_BYTES = 64 * 1024;
constexpr Duration REQUEST_PATIENCE = 10s;
constexpr Duration ACCEPT_RETRY_PAUSE = 1s;
// Players open a connection for each range they read, and hold one open while paused.
constexpr size_t MAX_CONNECTIONS = 16;

// From `start` up to, but not including, `end`.
struct ByteRange {
  uint64_t start;
  uint64_t end;
};

// Reads "bytes=first-" and "bytes=first-last", the forms that players send. Any other is answered with the whole file.
std::optional<ByteRange> requested_range(const LoopbackRequest& request, uint64_t size) {
  const auto header = field_value(request.headers, "range").value_or("");
  const auto bounds = split_once(strip_prefix(header, "bytes=").value_or(""), "-");
  if (!bounds) return std::nullopt;
  const auto first = parse_number<uint64_t>(bounds->first);
  const auto last = bounds->second.empty() ? NO_LIMIT : parse_number<uint64_t>(bounds->second);
  if (!first || !last || *last < *first) return std::nullopt;
  return ByteRange{*first, *last < size ? *last + 1 : size};
}

void send_bytes(Socket& peer, File& file, ByteRange range, const Deadline& deadline) {
  file.seek(range.start);
  std::string piece(PIECE_BYTES, '\0');
  for (auto left = range.end - range.start; left > 0;) {
    const auto count = file.read({piece.data(), std::min<uint64_t>(left, PIECE_BYTES)});
    if (count == 0) throw Error("the file has become shorter");
    peer.write({piece.data(), count}, deadline);
    left -= count;
  }
}

void send_track(Socket& peer, const LoopbackRequest& request, const Path& track, const Deadline& deadline) {
  auto file = File::open(track);
  const auto size = file.size();
  // The pages may only measure the levels of a sound whose server lets other origins read it.
  HttpHeaders headers{{"Content-Type", std::string(*audio_mime_type(track))},
                      {"Accept-Ranges", "bytes"},
                      {"Access-Control-Allow-Origin", "*"},
                      {"Cache-Control", "no-store"}};
  const auto part = requested_range(request, size);
  if (part && part->start >= size) {
    headers.emplace_back("Content-Range", fmt::format("bytes */{}", size));
    return peer.write(answer_head("416 Range Not Satisfiable", 0, headers), deadline);
  }
  const auto range = part.value_or(ByteRange{0, size});
  if (part) headers.emplace_back("Content-Range", fmt::format("bytes {}-{}/{}", range.start, range.end - 1, size));
  peer.write(answer_head(part ? "206 Partial Content" : "200 OK", range.end - range.start, headers), deadline);
  send_bytes(peer, file, range, deadline);
}

}  // namespace

std::string TrackServer::address_of(const Path& track) {
  if (!app_.assets.is_allowed(track) || !is_radio_audio_file(track)) {
    throw Error("That song couldn't play. Check the link or the file.");
  }
  const std::lock_guard lock(mutex_);
  if (!listener_) {
    listener_ = Listener::on_loopback(0);
    app_.tasks.spawn("Could not serve your music", [this](std::stop_token stop) { accept_connections(stop); });
  }
  auto known = std::ranges::find_if(tracks_, [&](const auto& entry) { return entry.second == track; });
  if (known == tracks_.end()) known = tracks_.emplace("/" + random_hex(ADDRESS_RANDOM_BYTES), track).first;
  return fmt::format("http://127.0.0.1:{}{}", listener_->port(), known->first);
}

void TrackServer::accept_connections(std::stop_token stop) {
  // A player hangs up whenever it seeks or has read enough, so a failed answer is nothing to report.
  ConnectionWorkers players(MAX_CONNECTIONS, "Could not serve a song",
                            [this](Socket& peer, const ConnectionWorkers::Heard& heard, std::stop_token own_stop) {
                              attempt([&] { answer(peer, heard, own_stop); });
                            });
  while (!stop.stop_requested()) {
    // A thread that cannot be had now, like a connection that cannot, may be had after a pause.
    const auto accepted = attempt([&] { players.serve(listener_->accept(Deadline(stop)), stop); });
    if (!accepted) app_.clock.sleep(ACCEPT_RETRY_PAUSE, stop);
  }
}

void TrackServer::answer(Socket& peer, const std::function<void()>& heard, std::stop_token stop) {
  const auto request = read_get_request(peer, Deadline(app_.clock, REQUEST_PATIENCE, stop));
  heard();
  const auto track = request ? track_at(request->path) : std::nullopt;
  // A paused player reads nothing for as long as it likes.
  const Deadline until_quit(stop);
  if (!track || !is_radio_audio_file(*track)) return peer.write(not_found_answer(), until_quit);
  send_track(peer, *request, *track, until_quit);
}

std::optional<Path> TrackServer::track_at(const std::string& address_path) {
  const std::lock_guard lock(mutex_);
  const auto found = tracks_.find(address_path);
  if (found == tracks_.end()) return std::nullopt;
  return found->second;
}

}  // namespace orvel
