/*
 * Reads the cover of a track, checks that it is a picture and keeps the last good one. Both public
 * methods look in the cache first. After that `fetch` reads the cover while its caller waits, and
 * `cached_or_request` starts a task that calls `fetch`. The mutex guards only the kept entry and
 * is not held while reading, so a slow server does not block a lookup.
 */
#include "media/cover_cache.h"

#include "base/encoding.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "io/files.h"
#include "io/http.h"
#include "io/picture_size.h"

namespace orvel {
namespace {

constexpr uint64_t MAX_COVER_BYTES = 4'000'000;
constexpr Duration COVER_TIMEOUT = 4s;

struct PictureType {
  std::string_view signature;
  std::string_view extension;
};

constexpr PictureType PICTURE_TYPES[] = {{"\x89PNG", "png"}, {"\xFF\xD8\xFF", "jpg"}};

// The separator keeps "ab" by "c" apart from "a" by "bc". The cover's address is no part of the
// key.
std::string track_key(const SessionTrack& track) {
  return track.title + '\x1F' + track.artist;
}

std::string inline_cover(std::string_view data) {
  const auto parts = split_once(data, ";base64,");
  auto bytes = parts ? base64_decode(parts->second) : std::nullopt;
  // A data address without ";base64," ends in the same error as one that does not decode. The
  // limit applies to the decoded bytes.
  if (!bytes || bytes->size() > MAX_COVER_BYTES) throw Error("the cover is damaged or too large");
  return std::move(*bytes);
}

std::string read_session_thumbnail(const std::string& url, std::stop_token stop) {
  if (const auto data = strip_prefix(url, "data:")) return inline_cover(*data);
  if (const auto path = strip_prefix(url, "file://")) return read_file(percent_decode(*path), MAX_COVER_BYTES);
  const HttpClient client({.timeout = COVER_TIMEOUT, .max_redirects = 0});
  auto response = client.send({.url = url, .stop = std::move(stop), .max_body = MAX_COVER_BYTES});
  response.require_ok();
  return std::move(response.body);
}

CoverCache::Entry read_cover(const SessionTrack& track, std::stop_token stop) {
  // A failed read becomes empty bytes, which match no signature, so the caller gets null and no
  // exception.
  const auto bytes = attempt([&] { return read_session_thumbnail(track.cover_url, stop); }).value_or("");
  if (!is_showable_picture(bytes)) return nullptr;
  for (const auto& type : PICTURE_TYPES) {
    // The first bytes decide the extension, not the address or a declared type.
    if (!bytes.starts_with(type.signature)) continue;
    return std::make_shared<CachedArt>(
        CachedArt{.track_key = track_key(track), .extension = std::string(type.extension), .bytes = bytes});
  }
  return nullptr;
}

}  // namespace

CoverCache::Entry CoverCache::cached_spotify_art(const SessionTrack& track) const {
  const std::lock_guard lock(mutex_);
  // The caller shares ownership, so its picture survives when a later track replaces the entry.
  return entry_ && entry_->track_key == track_key(track) ? entry_ : nullptr;
}

CoverCache::Entry CoverCache::fetch(const SessionTrack& track, std::stop_token stop) {
  if (auto known = cached_spotify_art(track)) return known;
  auto cover = read_cover(track, std::move(stop));
  const std::lock_guard lock(mutex_);
  // An unreadable cover leaves the earlier entry in place, which is harmless because lookups
  // compare the key.
  if (cover) entry_ = cover;
  return cover;
}

CoverCache::Entry CoverCache::cached_or_request(const SessionTrack& track, Tasks& tasks) {
  if (auto known = cached_spotify_art(track)) return known;
  // The address is tested first: otherwise an empty one would set the flag with no task to clear
  // it. While one request runs, a call for another track gets null and starts nothing, so it has
  // to ask again.
  if (track.cover_url.empty() || requested_.exchange(true)) return nullptr;
  tasks.spawn("Could not fetch the cover", [this, track](std::stop_token stop) {
    // Clears the flag even when `fetch` throws. The task holds `this`, so the cache must outlive
    // it, but it has its own copy of the track.
    const ScopeExit finished([this] { requested_ = false; });
    fetch(track, std::move(stop));
  });
  return nullptr;
}

}  // namespace orvel
