/*
 * Gathers the lines of the diagnostics page, each a finding with a status and a text.
 * run_diagnostics reads the settings and the game folder once, hands them to the single checks,
 * and appends the network, account and game lines in that order. The helpers that read accounts
 * and profiles turn their own failures into a warning or into no line, so that one broken part
 * leaves the others visible.
 */
#include "diagnostics/checks.h"

#include "accounts/store.h"
#include "base/text.h"
#include "config/identity.h"
#include "diagnostics/network_checks.h"
#include "game/catalogue.h"
#include "io/files.h"
#include "platform/disk_space.h"
#include "platform/system.h"
#include "profiles/version_id.h"
#include "settings/folders.h"

namespace orvel {
namespace {

using enum CheckStatus;

// Binary, although the text shown to the player says GB: 2 * GIB is 2,147,483,648 bytes.
constexpr uint64_t GIB = 1 << 30;
constexpr uint64_t TOO_LITTLE_SPACE = GIB / 2;
constexpr uint64_t ENOUGH_SPACE = 2 * GIB;
constexpr size_t MAX_PROFILE_ENTRIES = 80;

DiagnosticCheck launcher_check() {
  const auto detail = fmt::format("Orvel {} on {} ({})", config::VERSION, system_name(), processor_architecture());
  return {"launcher", CheckGroup::system, "Launcher", {ok, detail}};
}

DiagnosticCheck java_check(const Settings& settings) {
  // A missing setting and an empty one mean the same: the launcher picks the Java itself.
  const auto path = text_at(settings, "javaPath").value_or("");
  if (path.empty()) return {"java", CheckGroup::java, "Java runtime", {ok, "Managed by the launcher"}};
  // Looks only for a file at that path; the Java is not started, so a broken one still passes.
  return {
      "java", CheckGroup::java, "Custom Java",
      is_file(path) ? Finding{ok, "Configured executable found"} : Finding{fail, "Configured executable is missing"}};
}

Finding judge_accounts(const AppHandle& app) {
  const auto count = attempt([&] { return accounts_list(app).size(); });
  // Kept apart from a count of zero: both warn, but the texts tell an unreadable store from an
  // empty one.
  if (!count) return {warn, "Could not read local account information"};
  return {*count > 0 ? ok : warn, fmt::format("{} local accounts", *count)};
}

Finding judge_profile(const AppHandle& app, std::string_view profile) {
  // A Forge profile is judged by the game version beneath it: "1.20.1-forge" looks for "1.20.1".
  // Other names are looked up whole.
  const auto version = strip_suffix(profile, "-forge").value_or(profile);
  const bool installed = attempt([&] { return minecraft_version_installed(app, version); }).value_or(false);
  return installed ? Finding{ok, "Base version files present"} : Finding{warn, "Base version files missing"};
}

void add_game_checks(const AppHandle& app, const Path& instances, std::vector<DiagnosticCheck>& checks) {
  const auto entries = attempt([&] { return list_folder(instances); });
  if (!entries) return;
  // The cap counts entries before the filter below, so loose files and folders with other names
  // use up places too.
  for (const auto& entry : *entries | std::views::take(MAX_PROFILE_ENTRIES)) {
    if (!entry.info.is_folder() || !is_valid_version_id(entry.name)) continue;
    checks.push_back({"game-" + entry.name, CheckGroup::game, entry.name, judge_profile(app, entry.name)});
  }
}

}  // namespace

Finding judge_graphics(const GpuSummary& gpu) {
  auto detail = gpu.name;
  if (gpu.driver) detail += ", driver " + *gpu.driver;
  if (gpu.remote) detail += ", Remote Desktop session";
  if (gpu.hybrid) detail += ", multiple GPUs";
  // Several GPUs are mentioned in the text but do not cause a warning by themselves.
  return {gpu.basic_only || gpu.remote || gpu.vendor == GpuVendor::unknown ? warn : ok, detail};
}

Finding judge_free_space(std::optional<uint64_t> bytes) {
  if (!bytes) return {warn, "Could not read free disk space"};
  const auto detail = fmt::format("{:.1f} GB free on the game drive", static_cast<double>(*bytes) / GIB);
  // Half a GiB and two GiB are the borders, and each belongs to the milder side: 1 GiB warns,
  // exactly 2 GiB is ok.
  if (*bytes < TOO_LITTLE_SPACE) return {fail, detail};
  return {*bytes < ENOUGH_SPACE ? warn : ok, detail};
}

std::vector<DiagnosticCheck> run_diagnostics(const AppHandle& app) {
  // Outside any attempt on purpose of the contract in the header: this failure goes to the caller.
  const auto settings = settings_get(app);
  const auto game = game_dir(app);
  std::vector<DiagnosticCheck> checks{launcher_check(),
                                      {"gpu", CheckGroup::system, "Graphics", judge_graphics(query_gpu_summary())},
                                      {"disk", CheckGroup::system, "Free space", judge_free_space(free_space(game))},
                                      java_check(settings)};
  std::ranges::move(network_checks(app, settings), std::back_inserter(checks));
  checks.push_back({"account", CheckGroup::account, "Account", judge_accounts(app)});
  add_game_checks(app, game / "instances", checks);
  return checks;
}

}  // namespace orvel
