/*
 * Searches Modrinth for shader packs that run on Iris, and installs a chosen one into a profile.
 * Both ways treat an answer in three steps, each with its own error text: reaching the service,
 * its status, then parsing the body. Installing checks the profile, the slug and the found file's
 * size, name and checksum before it downloads anything, and leaves the selection to
 * `shaders_select`.
 */
#include "content/shader_catalogue.h"

#include "base/text.h"
#include "base/unicode.h"
#include "downloads/downloads.h"
#include "mods/modrinth/client.h"

namespace orvel {
namespace {

constexpr Duration SEARCH_TIMEOUT = 20s;
constexpr size_t MAX_QUERY_CHARS = 60;
constexpr uint32_t PAGE_SIZE = 16;
constexpr size_t MIN_SLUG_BYTES = 2;
// 268,435,456 bytes. The product still fits an int, in which it is computed before it widens.
constexpr uint64_t MAX_PACK_BYTES = 256 * 1024 * 1024;
constexpr std::array<std::string_view, 10> SHADER_TAGS = {"potato",     "low",          "medium",         "high",
                                                          "screenshot", "vanilla-like", "semi-realistic", "cartoon",
                                                          "fantasy",    "realistic"};

// Keeps only the categories listed in `SHADER_TAGS`, in the order Modrinth gave them; others, such
// as "iris" itself, are dropped.
ShaderSearchItem search_item(const ModrinthSearchHit& hit) {
  auto tags = hit.categories;
  std::erase_if(tags, [](const std::string& tag) { return !is_one_of(tag, SHADER_TAGS); });
  return {.slug = hit.slug,
          .title = hit.title,
          .description = hit.description,
          .author = hit.author,
          .downloads = hit.downloads,
          .icon = hit.icon_url,
          .tags = std::move(tags)};
}

// Of a shader pack's version, nothing but the files is required.
struct ShaderVersion : ModrinthVersion {
  void fields(auto& field) { field("files", files); }
};

// With no `game`, only the loader narrows the versions down.
std::vector<ShaderVersion> iris_versions(const ModrinthClient& client, std::string_view slug,
                                         const std::optional<std::string>& game) {
  const auto answer = with_context("Could not find shader pack versions",
                                   [&] { return client.versions(slug, {.loader = "iris", .game = game}); });
  with_context("Modrinth shader query failed", [&] { answer.require_ok(); });
  return with_context("Modrinth returned invalid shader version data",
                      [&] { return parse_record<std::vector<ShaderVersion>>(answer.body); });
}

// Asks for the profile's game version first, and for builds of any game version only when that
// list is empty. The first version of the answer is taken. If that one has no main file, the
// search ends with the error and does not try the next version.
ModrinthFile find_pack_file(const ModrinthClient& client, std::string_view slug, std::string_view game) {
  auto versions = iris_versions(client, slug, std::string(game));
  if (versions.empty()) versions = iris_versions(client, slug, std::nullopt);
  const auto file = versions.empty() ? std::nullopt : versions.front().main_file();
  if (!file) throw Error("This shader pack has no Iris build.");
  return *file;
}

}  // namespace

std::vector<ShaderSearchItem> shaders_browse(const AppHandle& app, std::string_view query) {
  // A longer query is cut to 60 characters, not refused.
  const ModrinthSearch search{.query = std::string(take_chars(query, MAX_QUERY_CHARS)),
                              .limit = PAGE_SIZE,
                              .index = "downloads",
                              .facets = {"project_type:shader", "categories:iris"}};
  // A busy Modrinth is an error status like any other here, named by its number.
  const auto answer =
      with_context("Could not reach Modrinth", [&] { return modrinth_client(app, SEARCH_TIMEOUT).search(search); });
  with_context("Modrinth shader search failed", [&] { answer.require_ok(); });
  const auto response = with_context("Modrinth returned invalid shader results",
                                     [&] { return parse_record<ModrinthSearchResponse>(answer.body); });
  std::vector<ShaderSearchItem> items;
  std::ranges::transform(response.hits, std::back_inserter(items), search_item);
  return items;
}

ShaderStatus shaders_install(AppHandle& app, DownloadState& downloads, std::string_view version,
                             std::string_view slug) {
  require_shader_profile(version);
  // Comes before the first request, since the slug becomes part of it.
  if (slug.size() < MIN_SLUG_BYTES || !is_valid_project_name(slug)) throw Error("Unknown shader pack.");

  const auto file = find_pack_file(modrinth_client(app), slug, version);
  // Exactly 256 MB still passes; a size of zero is refused as well.
  if (file.size == 0 || file.size > MAX_PACK_BYTES) throw Error("This shader pack exceeds the 256 MB download limit.");
  // The file name comes from Modrinth's answer and is joined to a path below, so it has to pass
  // the same check as a name picked by the player.
  check_shader_pack_name(file.filename);
  const auto sha1 = valid_sha1(file.hashes);
  if (!sha1) throw Error("Modrinth did not provide a valid shader checksum.");

  // `shaderpacks_dir` creates the folder, so it is asked for only once everything about the file
  // has been accepted.
  const auto path = shaderpacks_dir(app, version) / file.filename;
  download_batch(app, downloads, "Downloading shader pack",
                 {{.url = file.url, .path = path, .size = file.size, .sha1 = sha1}});
  // Has to follow the download, because selecting fails for a pack that is not in the folder.
  return shaders_select(app, version, file.filename);
}

}  // namespace orvel
