/*
 * Probes a fixed list of services at the same time and turns each answer into a diagnostic line. A
 * probe asks for one address, keeps the HTTP status from the response head and drops the body;
 * status and elapsed time then decide the finding. Each result goes to the slot of its probe, so
 * the order does not depend on who answers first.
 */
#include "diagnostics/network_checks.h"

#include "base/text.h"
#include "config/services.h"
#include "downloads/download_item.h"
#include "io/http.h"

namespace orvel {
namespace {

constexpr Duration PROBE_TIMEOUT = 6s;
// Must stay below PROBE_TIMEOUT, or a slow answer would time out before it could earn a warning.
constexpr Duration SLOW_AFTER = 2500ms;

struct Probe {
  std::string id;
  std::string label;
  std::optional<Url> address;
};

std::optional<Url> address_on(std::string_view service, std::string_view path) {
  // Only the origin of the service address is kept, so a path in it is replaced by the given one.
  return Url::parse(Url::parse(service).origin().append(path));
}

std::optional<Url> health_address(const Settings& settings) {
  const auto base = text_at(settings, "apiBase");
  if (!base) return std::nullopt;
  // Trailing slashes are cut first, so that a base with or without one gives the same address.
  const auto url = Url::try_parse(fmt::format("{}/api/v1/health", trim_end_of(*base, "/")));
  // An address that downloads would refuse, or one with user info in it, counts as not configured
  // and is never contacted.
  return url && is_download_url(*url) && url->user_info.empty() ? url : std::nullopt;
}

std::vector<Probe> probes(const Settings& settings) {
  return {
      {"net-mojang", "Minecraft downloads", address_on(config::MOJANG_META_BASE, "/mc/game/version_manifest_v2.json")},
      {"net-assets", "Minecraft assets", address_on(config::MOJANG_RESOURCES_BASE, "/")},
      {"net-microsoft", "Microsoft sign-in", address_on(config::MICROSOFT_AUTHORIZE_URL, "/")},
      {"net-services", "Minecraft accounts", address_on(config::MINECRAFT_SERVICES, "/")},
      {"net-orvel", "Orvel servers", health_address(settings)}};
}

// Hangs up as soon as the head is there.
std::optional<int> status_of(const Url& address, std::stop_token stop) {
  std::optional<int> status;
  const auto take_head = [&](const HttpResponse& response) {
    status = response.status;
    // Throwing is how the transfer is broken off. The attempt below swallows the error, and the
    // status survives because it was stored before; it stays empty if no head arrived.
    throw Error(std::errc::operation_canceled, "the body is not needed");
  };
  const HttpClient client({.timeout = PROBE_TIMEOUT, .max_redirects = 0});
  attempt([&] { client.stream({.url = address.text(), .stop = stop}, {.head = take_head, .data = [](auto) {}}); });
  return status;
}

Finding probe_endpoint(const AppHandle& app, const std::optional<Url>& address) {
  if (!address) return {CheckStatus::warn, "No valid endpoint configured"};
  const auto start = app.clock.now();
  const auto status = status_of(*address, app.quitting());
  if (!status) return {CheckStatus::fail, "Could not reach the service"};
  // Other codes still prove that the service answers: 404 / 100 is 4 and passes, 503 / 100 is 5
  // and fails.
  if (*status / 100 == 5) return {CheckStatus::fail, fmt::format("HTTP {}", *status)};
  const auto elapsed = app.clock.since(start);
  return {elapsed > SLOW_AFTER ? CheckStatus::warn : CheckStatus::ok, fmt::format("{} ms", elapsed.count())};
}

}  // namespace

std::vector<DiagnosticCheck> network_checks(const AppHandle& app, const Settings& settings) {
  const auto all = probes(settings);
  // Sized beforehand so that each worker writes only its own element, which needs no lock.
  std::vector<DiagnosticCheck> checks(all.size());
  parallel_for(all.size(), all.size(), [&](size_t index) {
    const auto& probe = all[index];
    checks[index] = {probe.id, CheckGroup::network, probe.label, probe_endpoint(app, probe.address)};
  });
  return checks;
}

}  // namespace orvel
