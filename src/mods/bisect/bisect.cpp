#include "mods/bisect/bisect.h"

#include <bit>

#include "base/text.h"
#include "mods/bisect/test_sets.h"
#include "mods/mod_switch.h"

namespace orvel {
namespace {

// The suspects that are left once this test has crashed: those that were on for it.
std::vector<std::string> suspects_after_crash(const BisectSession& session) {
  std::vector<std::string> left;
  std::ranges::copy_if(session.candidates, std::back_inserter(left),
                       [&](const auto& name) { return session.testing.contains(name); });
  return left;
}

// The last suspect with what it requires has crashed: its own test would only crash again.
bool names_culprit(const ModList& mods, const BisectSession& session, std::span<const std::string> suspects,
                   const BaseNames& crashed_with) {
  if (suspects.size() != 1) return false;
  return dependency_closure(mods, session.original, suspects) == crashed_with;
}

// Whether a crash in the current test leaves no test to run: the search then names a suspect or gives up. Reads
// what the mods require from their files, so it needs their names as they are now, after the switch.
bool crash_ends_search(const AppHandle& app, const BisectSession& session) {
  if (session.has_ended()) return false;
  const auto mods = list_mods(app, session.version);
  const auto suspects = suspects_after_crash(session);
  return names_culprit(mods, session, suspects, session.testing) ||
         next_test_set(mods, session.original, suspects).empty();
}

// Names do not change when mods are switched, so a list from before the switch will do.
BisectStatus bisect_status_of(const AppHandle& app, const BisectSession& session, const ModList& mods) {
  std::map<std::string, std::string> names;
  for (const auto& mod : mods)
    names[mod.base_name()] = mod.name;
  const auto display_name = [&](const std::string& base) { return names.contains(base) ? names.at(base) : base; };

  BisectStatus status{.version = session.version,
                      .step = session.step,
                      .total = session.total,
                      .left = session.candidates.size(),
                      .failed = session.failed,
                      .crash_ends_search = crash_ends_search(app, session)};
  std::ranges::transform(session.testing, std::back_inserter(status.testing), display_name);
  std::ranges::sort(status.testing);
  std::ranges::transform(session.crashed_with, std::back_inserter(status.crashed), display_name);
  std::ranges::sort(status.crashed);
  if (session.culprit) status.culprit = display_name(*session.culprit);
  return status;
}

// A mod that is there twice, on and off or in another case, could not be switched.
void refuse_twins(const ModList& mods) {
  std::map<std::string, int> copies;
  for (const auto& mod : mods)
    ++copies[ascii_lower(mod.base_name())];
  for (const auto& mod : mods) {
    if (mod.enabled && copies.at(ascii_lower(mod.file)) > 1) throw mod_already_exists(disabled_name(mod.file));
  }
}

// One test for each halving, and one that proves the last suspect.
uint64_t expected_tests(size_t mod_count) {
  return std::bit_width(mod_count - 1) + 1;
}

// Stored before any mod is switched: whatever happens then, stopping knows what to restore.
void advance_bisect(const AppHandle& app, BisectSession& session, const ModList& mods) {
  session.testing = next_test_set(mods, session.original, session.candidates);
  session.failed = session.testing.empty();
  if (!session.failed) ++session.step;
  write_bisect_session(app, session);
  apply_enabled_set(mods, session.original, session.failed ? session.original : session.testing);
}

void finish_with_culprit(const AppHandle& app, BisectSession& session, const ModList& mods) {
  apply_enabled_set(mods, session.original, session.original);
  session.culprit = session.candidates.front();
  session.testing.clear();
  write_bisect_session(app, session);
}

}  // namespace

std::optional<BisectStatus> bisect_status(const AppHandle& app) {
  const auto session = read_bisect_session(app);
  if (!session) return std::nullopt;
  return bisect_status_of(app, *session, list_mods(app, session->version));
}

BisectStatus bisect_start(const AppHandle& app, RunningGames& games, const std::string& profile) {
  const auto lock = refuse_while_running(games);
  if (read_bisect_session(app)) throw Error("Stop the current mod diagnostic before starting another.");
  const auto mods = list_mods(app, profile);
  const auto enabled = enabled_base_names(mods);
  if (enabled.size() < 2) throw Error("Turn on at least two mods before starting the test.");
  refuse_twins(mods);

  BisectSession session{.version = profile,
                        .original = enabled,
                        .candidates = {enabled.begin(), enabled.end()},
                        .total = expected_tests(enabled.size())};
  advance_bisect(app, session, mods);
  return bisect_status_of(app, session, mods);
}

std::optional<BisectStatus> bisect_answer(const AppHandle& app, RunningGames& games, bool crashed) {
  const auto lock = refuse_while_running(games);
  auto session = read_bisect_session(app);
  if (!session) return std::nullopt;
  const auto mods = list_mods(app, session->version);
  if (session->has_ended()) return bisect_status_of(app, *session, mods);
  if (enabled_base_names(mods) != session->testing) {
    throw Error("The active mods changed during this test. Stop testing to restore the original configuration.");
  }

  if (crashed) session->crashed_with = session->testing;
  std::erase_if(session->candidates, [&](const auto& name) { return session->testing.contains(name) != crashed; });
  if (names_culprit(mods, *session, session->candidates, session->crashed_with)) {
    finish_with_culprit(app, *session, mods);
  } else {
    advance_bisect(app, *session, mods);
  }
  return bisect_status_of(app, *session, mods);
}

void bisect_stop(const AppHandle& app, RunningGames& games, bool disable) {
  const auto lock = refuse_while_running(games);
  end_damaged_bisect_session(app);
  const auto session = read_bisect_session(app);
  if (!session) return;
  auto target = session->original;
  if (disable && session->culprit) target.erase(*session->culprit);
  // Cleared last, so that a stop that fails can be repeated.
  apply_enabled_set(list_mods(app, session->version), session->original, target);
  write_bisect_session(app, std::nullopt);
}

}  // namespace orvel
