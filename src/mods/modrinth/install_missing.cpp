/*
 * Tries to supply each missing mod id in the cheapest way: a copy that is on already, then one
 * that is switched off, then an install from Modrinth. An id that none of these can serve is
 * reported as missing, and the next one gets its turn. Running games and an active mod diagnostic
 * are refused first, because both depend on the set of mods staying as it is.
 */
#include "mods/modrinth/install_missing.h"

#include <span>

#include "base/text.h"
#include "mods/bisect/session.h"
#include "mods/mod_policy.h"
#include "mods/mod_switch.h"
#include "mods/modrinth/client.h"
#include "mods/modrinth/install.h"

namespace orvel {
namespace {

constexpr size_t MAX_MISSING_ID_INPUTS = 24;
constexpr size_t MAX_MISSING_INSTALLS = 6;

using Names = std::vector<std::string>;

// Looks at no more than 24 inputs and keeps up to 6. Lower case comes before the comparison, so
// "Sodium" and "sodium" count as one.
Names accepted_ids(std::span<const std::string> ids) {
  Names accepted;
  for (const auto& given : ids.first(std::min(ids.size(), MAX_MISSING_ID_INPUTS))) {
    const auto id = ascii_lower(given);
    if (is_valid_project_name(id) && !is_one_of(id, accepted)) accepted.push_back(id);
    if (accepted.size() == MAX_MISSING_INSTALLS) break;
  }
  return accepted;
}

// Most mods have their mod id as their slug.
std::optional<std::string> find_mod_project(const AppHandle& app, std::string_view id) {
  // Any failure, from no connection to unreadable JSON, counts as no project found. The answer
  // must also be a mod, since a slug may belong to another type of project.
  const auto project = attempt([&] {
    const auto answer = modrinth_client(app).project(id);
    answer.require_ok();
    return parse_json(answer.body);
  });
  if (!project || text_at(*project, "project_type") != "mod") return std::nullopt;
  return text_at(*project, "id");
}

// The display names of the mods that now serve the id; nothing when it cannot be had.
std::optional<Names> provide_mod(AppHandle& app, DownloadState& downloads, std::string_view profile,
                                 const std::string& id) {
  // Listed anew for each id, because an earlier install may have brought this mod along as a
  // dependency.
  const auto mods = list_mods(app, profile);
  const auto has_id = [&](const ModEntry& mod) { return equals_ignore_case(mod.id, id); };
  // An enabled copy is looked for first: switching a second one on would keep the game from starting.
  for (const auto& mod : mods) {
    if (mod.enabled && has_id(mod)) return Names{mod.name};
  }
  // No enabled copy was found above, so whatever matches here is switched off.
  if (const auto disabled = std::ranges::find_if(mods, has_id); disabled != mods.end()) {
    // The policy applies to switching on as well. The id is already in lower case from
    // `accepted_ids`.
    if (fetch_mod_policy(app).contains(id)) return std::nullopt;
    switch_mod(disabled->path, true);
    return Names{disabled->name};
  }
  const auto project = find_mod_project(app, id);
  if (!project) return std::nullopt;
  // The id is passed on as the expected one, so a project that merely shares the name as its slug
  // is refused. That failure, like any other here, makes the id missing.
  return attempt([&] { return install_modrinth_mod(app, downloads, profile, *project, std::nullopt, id).installed; });
}

}  // namespace

MissingInstallResult mods_install_missing(AppHandle& app, DownloadState& downloads, RunningGames& games,
                                          std::string_view profile, const std::vector<std::string>& ids) {
  const auto lock = refuse_while_running(games);
  refuse_while_bisecting(app, profile, "Stop the current mod diagnostic before installing dependencies.");
  MissingInstallResult result;
  for (const auto& id : accepted_ids(ids)) {
    if (const auto names = provide_mod(app, downloads, profile, id)) {
      result.installed.insert(result.installed.end(), names->begin(), names->end());
    } else {
      result.missing.push_back(id);
    }
  }
  result.mods = list_mods(app, profile);
  return result;
}

}  // namespace orvel
