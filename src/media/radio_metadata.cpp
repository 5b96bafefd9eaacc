/*
 * Asks the service named by the source for its current track and reduces the answer to title,
 * artist and cover. Each service has a function that finds the track's JSON; the fields are then
 * read in the same way for both.
 */
#include "media/radio_metadata.h"

#include "base/text.h"
#include "config/services.h"
#include "io/http.h"

namespace orvel {
namespace {

constexpr Duration METADATA_TIMEOUT = 6s;
constexpr size_t MAX_CHANNEL_BYTES = 80;
constexpr int FIRST_FAILURE_STATUS = 400;

Json fetch_document(std::string url, std::stop_token stop) {
  const auto response = HttpClient({.timeout = METADATA_TIMEOUT, .max_redirects = 0}).get(std::move(url), stop);
  // A status below 400 goes on to the parser. As redirects are not followed, a redirect's own body
  // would be parsed too.
  if (response.status >= FIRST_FAILURE_STATUS) response.require_ok();
  return parse_json(response.body);
}

Json somafm_track(const std::string& channel, std::stop_token stop) {
  // The channel becomes part of the URL's path, so it is checked before the URL is built.
  if (!is_word(channel, 1, MAX_CHANNEL_BYTES, "_-")) throw Error("Invalid radio channel.");
  const auto document = fetch_document(fmt::format("{}/songs/{}.json", config::SOMAFM_BASE, channel), stop);
  const auto& songs = elements(member(document, "songs"));
  // The first song is taken as the current one. An empty list gives null, not an error.
  return songs.empty() ? Json() : songs.front();
}

Json radio_paradise_track(uint16_t chan, std::stop_token stop) {
  return fetch_document(fmt::format("{}/api/now_playing?chan={}", config::RADIO_PARADISE_BASE, chan), stop);
}

}  // namespace

StationSong radio_metadata(const MetadataSource& source, std::stop_token stop) {
  const auto track = source.type == RadioService::somafm ? somafm_track(source.channel, stop)
                                                         : radio_paradise_track(source.chan, stop);
  // The medium cover is preferred; "cover" is read only when it is missing.
  const auto medium_cover = text_at(track, "cover_med");
  return {.title = text_at(track, "title"),
          .artist = text_at(track, "artist"),
          .art = medium_cover ? medium_cover : text_at(track, "cover")};
}

}  // namespace orvel
