/*
 * Tests length, characters and dots: "1.20.1-forge" passes, "1..2" does not.
 */
#include "profiles/version_id.h"

#include "base/text.h"

namespace orvel {

bool is_valid_version_id(std::string_view id) {
  return is_word(id, 1, 80, "._-") && !id.starts_with('.') && !contains(id, "..");
}

}  // namespace orvel
