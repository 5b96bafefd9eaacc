#include "accounts/account.h"

#include "base/text.h"

namespace orvel {

bool is_valid_player_name(std::string_view name) {
  return is_word(name, 3, 16, "_");
}

std::string bare_uuid(std::string_view id) {
  return ascii_lower(replace_all(id, "-", ""));
}

bool is_uuid(std::string_view id) {
  return is_hex(bare_uuid(id), 32);
}

}  // namespace orvel
