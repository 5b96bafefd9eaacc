// What another program of the desktop is playing, and its media keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/deadline.h"

namespace orvel {

struct SessionTrack {
  std::string title;
  std::string artist;
  // A web, file or data address; empty without a cover.
  std::string cover_url;
  bool playing = false;
  Duration position{};
  Duration length{};
};

enum class MediaKey { next, previous, toggle };

// Every call fails when the desktop or the program does not answer before the deadline.
class MediaSession {
 public:
  // The first program whose name, in lower case, contains `name_part`.
  static std::optional<MediaSession> find(std::string_view name_part, const Deadline& deadline);

  // Nothing while the program has no track.
  std::optional<SessionTrack> track(const Deadline& deadline) const;
  // Answers whether the program accepted the key.
  bool press(MediaKey key, const Deadline& deadline) const;

 private:
  explicit MediaSession(std::string name) : name_(std::move(name)) {}

  std::string name_;
};

}  // namespace orvel
