// Variables that the launcher sets for itself and for the web view's processes, and that no other child inherits.
#pragma once

#include <string_view>

namespace orvel {

// Sets `name` to `value` unless it is set already, as the player's own choice wins. Only before any thread runs.
void set_own_variable(std::string_view name, std::string_view value);

// True for a "NAME=value" entry of the environment that `set_own_variable` set, which children must not inherit.
bool is_own_variable(std::string_view entry);

}  // namespace orvel
