/*
 * Turns a player's search into a Modrinth query and its answer into a page for the launcher. Mods
 * and resource packs take the same path: limit the input, build facets from the profile, send the
 * search and map the hits through `search_page`. They differ in page size, sort order and the
 * source of the categories shown.
 */
#include "mods/modrinth/browse.h"

#include "base/text.h"
#include "base/unicode.h"
#include "mods/modrinth/client.h"
#include "profiles/profile_name.h"

namespace orvel {
namespace {

constexpr uint32_t SEARCH_PAGE_SIZE = 20;
constexpr uint32_t MAX_SEARCH_OFFSET = 400;
constexpr uint32_t PACK_SEARCH_PAGE_SIZE = 24;
constexpr uint32_t MAX_PACK_SEARCH_OFFSET = 2000;
constexpr size_t MAX_SEARCH_QUERY_CHARS = 80;
constexpr std::array SEARCH_SORTS{"newest", "updated", "relevance", "downloads"};
constexpr std::array LOADER_CATEGORIES{"fabric", "legacy-fabric", "forge", "neoforge", "quilt", "ornithe"};

// Every entry narrows the search further. A Fabric profile on 1.20.1 with the category
// "optimization" gives "categories:fabric", "versions:1.20.1", "project_type:mod" and
// "categories:optimization".
std::vector<std::string> mod_facets(std::string_view profile, std::string_view category) {
  const auto [game, loader] = profile_game_and_loader(profile);
  std::vector<std::string> facets{"categories:" + loader, "versions:" + game, "project_type:mod"};
  if (category.empty()) return facets;
  // The upper bound is the category's own length, so only its characters are tested here. It
  // becomes part of a facet, where a colon or other punctuation could change the meaning.
  if (!is_word(category, 1, category.size(), "-_")) throw Error("Choose a valid Modrinth category.");
  facets.push_back(fmt::format("categories:{}", category));
  return facets;
}

// Prefers the categories meant for display and falls back to the full list when there are none.
// Loader names are dropped, as the search is already limited to the profile's loader.
std::vector<std::string> mod_categories(const ModrinthSearchHit& hit) {
  auto categories = hit.display_categories.empty() ? hit.categories : hit.display_categories;
  std::erase_if(categories, [](const auto& category) { return is_one_of(category, LOADER_CATEGORIES); });
  return categories;
}

// `categories_of` may be a function or a pointer to a member, which is why it is called through
// `std::invoke`.
ModSearchPage search_page(const ModrinthSearchResponse& response, auto categories_of) {
  ModSearchPage page{.total = response.total_hits};
  for (const auto& hit : response.hits) {
    page.hits.push_back({.project = hit.project_id,
                         .slug = hit.slug,
                         .title = hit.title,
                         .description = hit.description,
                         .author = hit.author,
                         .downloads = hit.downloads,
                         .icon = hit.icon_url,
                         .categories = std::invoke(categories_of, hit),
                         .updated = hit.date_modified});
  }
  return page;
}

}  // namespace

ModSearchPage mods_browse(const AppHandle& app, std::string_view profile, std::string_view query,
                          std::string_view category, std::string_view sort, uint32_t offset) {
  // Input out of range is cut down, not refused: an offset of 1000 becomes 400, so the last page
  // that can be reached holds hits 401 to 420.
  const ModrinthSearch search{.query = std::string(take_chars(query, MAX_SEARCH_QUERY_CHARS)),
                              .limit = SEARCH_PAGE_SIZE,
                              .offset = std::min(offset, MAX_SEARCH_OFFSET),
                              .index = std::string(is_one_of(sort, SEARCH_SORTS) ? sort : "downloads"),
                              .facets = mod_facets(profile, category)};
  const auto answer = reach_modrinth([&] { return modrinth_client(app).search(search); });
  with_context("Modrinth search failed", [&] { answer.require_ok(); });
  const auto response = with_context("Modrinth returned invalid search data",
                                     [&] { return parse_record<ModrinthSearchResponse>(answer.body); });
  return search_page(response, mod_categories);
}

ModSearchPage browse_resource_packs(const AppHandle& app, std::string_view profile, std::string_view query,
                                    uint32_t offset) {
  const auto game = profile_game_and_loader(profile).game;
  // A blank query gives relevance nothing to rank by, so the most downloaded packs come first.
  // Trimming serves this choice only; the query is sent with its spaces.
  const ModrinthSearch search{.query = std::string(take_chars(query, MAX_SEARCH_QUERY_CHARS)),
                              .limit = PACK_SEARCH_PAGE_SIZE,
                              .offset = std::min(offset, MAX_PACK_SEARCH_OFFSET),
                              .index = trim(query).empty() ? "downloads" : "relevance",
                              .facets = {"project_type:resourcepack", "versions:" + game}};
  const auto answer = modrinth_client(app).search(search);
  answer.require_ok();
  return search_page(parse_record<ModrinthSearchResponse>(answer.body), &ModrinthSearchHit::categories);
}

}  // namespace orvel
