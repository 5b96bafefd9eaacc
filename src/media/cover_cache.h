// The cover of the track that the Spotify app plays. Only the last one that could be read is kept.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "base/tasks.h"
#include "platform/media_session.h"

namespace orvel {

struct CachedArt {
  std::string track_key;
  // "png" or "jpg".
  std::string extension;
  std::string bytes;
};

class CoverCache {
 public:
  // Null when the track has no cover that is a PNG or JPEG picture of a sensible size.
  using Entry = std::shared_ptr<const CachedArt>;

  // Waits for the cover when it is not known yet.
  Entry fetch(const SessionTrack& track, std::stop_token stop);
  // Never waits: a cover that is not known yet is fetched in the background, for a later call.
  Entry cached_or_request(const SessionTrack& track, Tasks& tasks);

 private:
  Entry cached_spotify_art(const SessionTrack& track) const;

  mutable std::mutex mutex_;
  Entry entry_;
  std::atomic<bool> requested_ = false;
};

}  // namespace orvel
