/*
 * A single table of extensions and MIME types feeds both the list of extensions and the lookup by
 * path, so a kind added there is known to both.
 */
#include "media/audio_files.h"

#include "base/text.h"
#include "io/files.h"

namespace orvel {
namespace {

constexpr std::pair<std::string_view, std::string_view> AUDIO_TYPES[] = {
    {"mp3", "audio/mpeg"},  {"ogg", "audio/ogg"}, {"oga", "audio/ogg"}, {"opus", "audio/ogg"},  {"wav", "audio/wav"},
    {"flac", "audio/flac"}, {"m4a", "audio/mp4"}, {"aac", "audio/aac"}, {"webm", "audio/webm"},
};

}  // namespace

std::vector<std::string> audio_extensions() {
  std::vector<std::string> extensions;
  for (const auto& type : AUDIO_TYPES)
    extensions.emplace_back(type.first);
  return extensions;
}

std::optional<std::string_view> audio_mime_type(const Path& path) {
  // "Song.MP3" gives ".MP3", then ".mp3", and matches "mp3". A path without an extension has no
  // dot to strip and matches nothing.
  const auto dotted = ascii_lower(path.extension().string());
  for (const auto& [extension, mime_type] : AUDIO_TYPES) {
    if (strip_prefix(dotted, ".") == extension) return mime_type;
  }
  return std::nullopt;
}

bool is_radio_audio_file(const Path& path) {
  // The disk is consulted last, only for an absolute path with a known extension.
  return path.is_absolute() && audio_mime_type(path) && is_plain_file(path);
}

}  // namespace orvel
