/*
 * Fetches the published list of releases, whole or cut down to what the pages show. Both forms
 * come from one request under the address rule of the update feeds.
 */
#include "updates/release_history.h"

#include "config/updates.h"
#include "io/http.h"
#include "updates/feed.h"

namespace orvel {
namespace {

constexpr Duration HISTORY_TIMEOUT = 15s;

}  // namespace

std::vector<Release> fetch_release_history(const AppHandle& app) {
  const auto address = parse_update_feed(config::RELEASE_HISTORY_URL);
  return with_context("Could not load the release history", [&] {
    const HttpClient client({.timeout = HISTORY_TIMEOUT, .max_redirects = 0});
    const auto response = client.get(address.text(), app.quitting());
    if (response.status >= 400) response.require_ok();
    return parse_record<std::vector<Release>>(response.body);
  });
}

std::vector<ReleaseSummary> update_history(const AppHandle& app) {
  const auto releases = fetch_release_history(app);
  // Copies only the `ReleaseSummary` part of each release, which leaves its `manifest` out.
  return {releases.begin(), releases.end()};
}

}  // namespace orvel
