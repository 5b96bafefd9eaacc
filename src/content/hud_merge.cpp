/*
 * Combines a shared layout with a player's config in memory. The layout's modules are checked
 * first, then the config, and only then are the modules and the settings merged. The work is done
 * on a config taken by value and returned at the end, so an error halfway yields no partly merged
 * result.
 */
#include "content/hud_merge.h"

#include "base/error.h"

namespace orvel {
namespace {

constexpr size_t MAX_SHARED_MODULES = 500;

const Json& shared_modules_of(const Json& layout) {
  if (!layout.is_object()) throw Error("The shared HUD layout is invalid.");
  const auto& modules = member(layout, HUD_KEY);
  if (!modules.is_object()) throw Error("The shared HUD layout is missing its modules.");
  if (modules.size() > MAX_SHARED_MODULES) throw Error("The shared HUD layout has too many modules.");
  return modules;
}

// Adds an empty object only when the key is absent: a null stays a null.
Json& member_or_new_object(Json& object, const std::string& key) {
  return *object.emplace(key, Json::object()).first;
}

// With modules {"a": {"enabled": true, "x": 1}, "b": {"enabled": true}} and shared {"a": {"x":
// 5}}, "b" is switched off and "a" becomes {"enabled": true, "x": 5}.
void merge_modules(Json& modules, const Json& shared) {
  for (auto& [id, module] : modules.items()) {
    if (module.is_object() && !shared.contains(id)) module["enabled"] = false;
  }
  for (const auto& [id, shared_module] : shared.items()) {
    // A shared entry that is not an object changes nothing, but its id still counts as named
    // above, so the player's module stays as it was.
    if (!shared_module.is_object()) continue;
    auto& module = member_or_new_object(modules, id);
    if (!module.is_object()) throw Error("A shared HUD module is invalid.");
    // Replaces key by key at the top level only: a nested object in the shared module takes the
    // place of the old one whole.
    module.update(shared_module);
  }
}

// The JSON type differs between whole and fractional numbers, so without the second test a stored
// 1 could not be replaced by 1.5.
bool is_same_kind(const Json& left, const Json& right) {
  return left.type() == right.type() || (left.is_number() && right.is_number());
}

void merge_settings(Json& config, const Json& shared) {
  if (!shared.is_object()) return;
  for (const auto& [key, value] : shared.items()) {
    // Modules that came in as a setting would bypass the merge and its limit.
    if (key != HUD_KEY && config.contains(key) && is_same_kind(config[key], value)) config[key] = value;
  }
}

}  // namespace

void require_hud_config_object(const Json& config) {
  if (!config.is_object()) throw Error("HUD config must be a JSON object.");
}

Json merge_hud_layout(Json config, const Json& layout) {
  const auto& shared_modules = shared_modules_of(layout);
  require_hud_config_object(config);
  auto& modules = member_or_new_object(config, HUD_KEY);
  if (!modules.is_object()) throw Error("HUD module configuration is invalid.");
  merge_modules(modules, shared_modules);
  // Settings are optional: when they are not an object they are ignored, whereas missing modules
  // are an error.
  merge_settings(config, member(layout, "settings"));
  return config;
}

}  // namespace orvel
