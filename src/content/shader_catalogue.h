// Finding shader packs for Iris on Modrinth, and installing them.
#pragma once

#include "content/shaders.h"
#include "downloads/download_state.h"

namespace orvel {

struct ShaderSearchItem {
  std::string slug;
  std::string title;
  std::string description;
  std::string author;
  uint64_t downloads = 0;
  std::optional<std::string> icon;
  // The categories that say how a pack looks and how demanding it is.
  std::vector<std::string> tags;

  void fields(auto& field) {
    field("slug", slug);
    field("title", title);
    field("description", description);
    field("author", author);
    field("downloads", downloads);
    field("icon", icon);
    field("tags", tags);
  }
};

// The most downloaded first.
std::vector<ShaderSearchItem> shaders_browse(const AppHandle& app, std::string_view query);

// Downloads the pack's newest build, for another game version if need be, and selects it.
ShaderStatus shaders_install(AppHandle& app, DownloadState& downloads, std::string_view version, std::string_view slug);

}  // namespace orvel
