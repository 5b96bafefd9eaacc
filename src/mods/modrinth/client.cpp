/*
 * Builds the URLs and parameters of the Modrinth API calls and sends them with the client's stop
 * token. Most calls hand back the raw response, so callers decide what a bad status means;
 * `version_files` checks and parses its own. The free functions at the end add the shared checks
 * of ids and the wording of failures.
 */
#include "mods/modrinth/client.h"

#include "base/text.h"
#include "config/services.h"

namespace orvel {
namespace {

constexpr Duration CONNECT_TIMEOUT = 15s;
constexpr size_t MAX_PROJECT_NAME_BYTES = 64;
constexpr size_t MAX_ID_BYTES = 80;
constexpr int TOO_MANY_REQUESTS = 429;

std::string api_url(std::string_view path) {
  return fmt::format("{}{}", config::MODRINTH_API, path);
}

// Modrinth wants every group to hold, and any one facet within a group.
std::string facet_groups(const std::vector<std::string>& facets) {
  // Each facet gets a group of its own, which makes all of them required: "project_type:mod" and
  // "versions:1.20.1" become [["project_type:mod"],["versions:1.20.1"]].
  std::vector<std::vector<std::string>> groups;
  for (const auto& facet : facets)
    groups.push_back({facet});
  return json_text(groups);
}

}  // namespace

HttpResponse ModrinthClient::get(std::string_view path, const FormFields& query) const {
  auto url = api_url(path);
  if (!query.empty()) url += "?" + form_encode(query);
  return http_.get(std::move(url), stop_);
}

HttpResponse ModrinthClient::search(const ModrinthSearch& search) const {
  FormFields query{{"query", search.query}, {"limit", std::to_string(search.limit)}};
  // An offset that is not set is left out, while an offset of zero is sent.
  if (search.offset) query.emplace_back("offset", std::to_string(*search.offset));
  query.emplace_back("index", search.index);
  query.emplace_back("facets", facet_groups(search.facets));
  return get("/search", query);
}

HttpResponse ModrinthClient::project(std::string_view project) const {
  return get(fmt::format("/project/{}", project));
}

// Each filter is sent as a JSON array with one element, such as ["fabric"]. Without any filter the
// URL gets no query at all.
HttpResponse ModrinthClient::versions(std::string_view project, const VersionFilter& filter) const {
  FormFields query;
  if (filter.loader) query.emplace_back("loaders", json_text(std::vector{*filter.loader}));
  if (filter.game) query.emplace_back("game_versions", json_text(std::vector{*filter.game}));
  return get(fmt::format("/project/{}/version", project), query);
}

Json ModrinthClient::version_files(const std::vector<std::string>& sha1s) const {
  HttpRequest request{.method = "POST", .url = api_url("/version_files"), .stop = stop_};
  const auto answer = http_.send(request.json(Json{{"hashes", sha1s}, {"algorithm", "sha1"}}));
  answer.require_ok();
  auto versions = parse_json(answer.body);
  // Callers look versions up by hash, so an answer that is valid JSON but no object must fail
  // here.
  if (!versions.is_object()) JsonReader(versions).mismatch("a map");
  return versions;
}

HttpOptions modrinth_http_options(Duration timeout) {
  return {
      .user_agent = std::string(config::MODRINTH_USER_AGENT), .timeout = timeout, .connect_timeout = CONNECT_TIMEOUT};
}

ModrinthClient modrinth_client(const AppHandle& app, Duration timeout) {
  auto options = modrinth_http_options(timeout);
  // The options keep a pointer into `app`, so the client must not outlive it.
  options.clock = &app.clock;
  return {std::move(options), app.quitting()};
}

bool is_valid_project_name(std::string_view project) {
  return is_word(project, 1, MAX_PROJECT_NAME_BYTES, "-_");
}

bool is_valid_modrinth_id(std::string_view id) {
  return is_word(id, 1, MAX_ID_BYTES, "+-_");
}

// Only status 429 is turned into an error here. Any other status comes back as an answer, and the
// caller still has to check it.
HttpResponse reach_modrinth(const std::function<HttpResponse()>& request) {
  auto answer = with_context("Could not reach Modrinth", request);
  if (answer.status == TOO_MANY_REQUESTS) throw Error("Modrinth is busy, try again in a minute.");
  return answer;
}

std::optional<ModrinthVersion> modrinth_project_versions(const ModrinthClient& client, std::string_view project,
                                                         const VersionFilter& filter) {
  // The project becomes part of the URL's path, so it is checked before the request is built.
  if (!is_valid_project_name(project)) throw Error("That Modrinth project ID is invalid.");
  const auto answer = reach_modrinth([&] { return client.versions(project, filter); });
  if (!answer.ok()) throw Error("Modrinth answered HTTP {}.", answer.status);
  return with_context("Modrinth returned invalid version data", [&] { return parse_first_version(answer.body); });
}

}  // namespace orvel
