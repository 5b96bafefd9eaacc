// Searching Modrinth for what fits a profile.
#pragma once

#include <vector>

#include "bridge/app_handle.h"

namespace orvel {

struct ModSearchItem {
  std::string project;
  std::string slug;
  std::string title;
  std::string description;
  std::string author;
  uint64_t downloads = 0;
  std::optional<std::string> icon;
  std::vector<std::string> categories;
  std::string updated;

  void fields(auto& field) {
    field("project", project);
    field("slug", slug);
    field("title", title);
    field("description", description);
    field("author", author);
    field("downloads", downloads);
    field("icon", icon);
    field("categories", categories);
    field("updated", updated);
  }
};

struct ModSearchPage {
  std::vector<ModSearchItem> hits;
  // On all pages, including those beyond the largest offset.
  uint64_t total = 0;

  void fields(auto& field) {
    field("hits", hits);
    field("total", total);
  }
};

// An empty category means all, and an unknown sort means by downloads.
ModSearchPage mods_browse(const AppHandle& app, std::string_view profile, std::string_view query,
                          std::string_view category, std::string_view sort, uint32_t offset);

ModSearchPage browse_resource_packs(const AppHandle& app, std::string_view profile, std::string_view query,
                                    uint32_t offset);

}  // namespace orvel
