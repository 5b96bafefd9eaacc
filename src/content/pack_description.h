// A resource pack's description, which is one of the game's text components, as plain text.
#pragma once

#include "base/json.h"

namespace orvel {

// Without formatting codes, trimmed and shortened. Empty when the component holds no text.
std::string pack_description(const Json& component);

}  // namespace orvel
