// Choosing the mods for the diagnostic's next test, and making the folder show that choice.
#pragma once

#include <span>

#include "mods/mod_list.h"

namespace orvel {

// The seeds and all that they require, directly or not, among the mods in `scope`.
BaseNames dependency_closure(const ModList& mods, const BaseNames& scope, std::span<const std::string> seeds);

// Half of the candidates with what they require. Empty when no test could tell the candidates apart.
BaseNames next_test_set(const ModList& mods, const BaseNames& scope, std::span<const std::string> candidates);

// Of the mods in `scope`, switches those in `target` on and the rest off. A failure undoes the earlier switches.
void apply_enabled_set(const ModList& mods, const BaseNames& scope, const BaseNames& target);

}  // namespace orvel
