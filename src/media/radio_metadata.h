// What an internet radio station is playing now.
#pragma once

#include <stop_token>

#include "base/json_record.h"

namespace orvel {

enum class RadioService { somafm, radioparadise };
constexpr auto enum_names(RadioService) {
  return std::array{"somafm", "radioparadise"};
}

struct MetadataSource {
  RadioService type{};
  // SomaFM names its channels; Radio Paradise numbers them.
  std::string channel;
  uint16_t chan = 0;

  void fields(auto& field) {
    field("type", type);
    if (type == RadioService::somafm) field("channel", channel);
    if (type == RadioService::radioparadise) field("chan", chan);
  }
};

struct StationSong {
  std::optional<std::string> title;
  std::optional<std::string> artist;
  std::optional<std::string> art;

  void fields(auto& field) {
    field("art", art);
    field("artist", artist);
    field("title", title);
  }
};

StationSong radio_metadata(const MetadataSource& source, std::stop_token stop);

}  // namespace orvel
