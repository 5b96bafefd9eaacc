/*
 * Works out which mods go into a test and switches the folder to match. A test is half of the
 * suspects, widened by their dependencies so that the game can load them. Switching records each
 * change as it goes, so that a failure midway can be rolled back.
 */
#include "mods/bisect/test_sets.h"

#include "base/text.h"
#include "mods/mod_metadata.h"
#include "mods/mod_switch.h"

namespace orvel {
namespace {

// The path is the one that switch_mod returned, since undoing has to start from where the jar is
// now.
struct Switch {
  Path jar;
  bool was_enabled;
};

void undo_switches(const std::vector<Switch>& switches, const Error& reason) {
  try {
    for (const auto& done : switches | std::views::reverse)
      switch_mod(done.jar, done.was_enabled);
  } catch (const Error& failure) {
    throw Error("{} The earlier change could not be restored: {}. Retry Stop testing.", reason.what(), failure.what());
  }
}

}  // namespace

BaseNames dependency_closure(const ModList& mods, const BaseNames& scope, std::span<const std::string> seeds) {
  std::map<std::string, const ModEntry*> by_id;
  std::map<std::string, const ModEntry*> by_base_name;
  for (const auto& mod : mods) {
    if (scope.contains(mod.base_name())) by_id[mod.id] = by_base_name[mod.base_name()] = &mod;
  }

  BaseNames closure;
  std::vector<std::string> pending(seeds.begin(), seeds.end());
  while (!pending.empty()) {
    const auto name = std::move(pending.back());
    pending.pop_back();
    // A name already in the closure is skipped, which ends dependency cycles. A seed that matches
    // no mod in scope stays in the closure but adds nothing further.
    if (!closure.insert(name).second || !by_base_name.contains(name)) continue;
    const auto& mod = *by_base_name.at(name);
    for (const auto& id : read_mod_dependencies(mod.path, mod.id)) {
      if (by_id.contains(id)) pending.push_back(by_id.at(id)->base_name());
    }
  }
  return closure;
}

BaseNames next_test_set(const ModList& mods, const BaseNames& scope, std::span<const std::string> candidates) {
  if (candidates.size() <= 1) return dependency_closure(mods, scope, candidates);

  const size_t middle = (candidates.size() + 1) / 2;
  // A half helps only if its closure leaves some candidate out. With a and b where a requires b,
  // the half {a} grows to both and is passed over, while {b} leaves a out and is the test. If each
  // requires the other, neither half will do and the result is empty.
  for (const auto half : {candidates.first(middle), candidates.subspan(middle)}) {
    auto test = dependency_closure(mods, scope, half);
    if (std::ranges::any_of(candidates, [&](const auto& name) { return !test.contains(name); })) return test;
  }
  return {};
}

void apply_enabled_set(const ModList& mods, const BaseNames& scope, const BaseNames& target) {
  std::set<std::string> enabled_files;
  for (const auto& name : enabled_base_names(mods))
    enabled_files.insert(ascii_lower(name));

  std::vector<Switch> switches;
  try {
    for (const auto& mod : mods) {
      const auto name = mod.base_name();
      const bool wanted = target.contains(name);
      if (!scope.contains(name) || mod.enabled == wanted) continue;
      // A second copy has been put beside the disabled one; insisting would make the diagnostic impossible to stop.
      if (wanted && enabled_files.contains(ascii_lower(name))) continue;
      // The switch runs before its record is added, so one that throws is not among those undone.
      switches.push_back({switch_mod(mod.path, wanted), mod.enabled});
    }
  } catch (const Error& failure) {
    // Throws its own error if the undoing fails, so the original is rethrown only after the
    // earlier switches were reversed.
    undo_switches(switches, failure);
    throw;
  }
}

}  // namespace orvel
