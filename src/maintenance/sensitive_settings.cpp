/*
 * Splits an imported settings patch into what can be applied at once and what the player must
 * agree to. `review_import` copies the patch, and `hold_back` undoes the sensitive changes in the
 * copy, first at the top level and then in each launch profile. Both passes add to one list of
 * changes, while the patch that was passed in stays whole for the caller to use.
 */
#include "maintenance/sensitive_settings.h"

namespace orvel {
namespace {

constexpr size_t MAX_SHOWN_CHARS = 400;

struct SensitiveSetting {
  const char* key;
  const char* label;
};

constexpr SensitiveSetting SENSITIVE_SETTINGS[] = {{"preLaunchCommand", "Command before launch"},
                                                   {"postExitCommand", "Command after exit"},
                                                   {"javaPath", "Java executable"},
                                                   {"jvmArgs", "Java arguments"},
                                                   {"apiBase", "Orvel server"},
                                                   {"gameDir", "Game folder"}};

// Quoted and in ASCII, so that neither a line break nor an invisible character can disguise it.
std::string shown(const Json& value) {
  const auto text = value.dump(-1, ' ', true);
  // The dump is pure ASCII, so a cut at any byte splits no character. A dump of 450 characters
  // shows its first 400 and then "… and 50 more characters".
  if (text.size() <= MAX_SHOWN_CHARS) return text;
  return fmt::format("{}… and {} more characters", text.substr(0, MAX_SHOWN_CHARS), text.size() - MAX_SHOWN_CHARS);
}

// Takes the changes out of `incoming`, which is the whole patch or one launch profile.
void hold_back(Json& incoming, const Json& stored, std::string_view place, std::vector<std::string>& changes) {
  static const auto DEFAULTS = default_settings();
  for (const auto& [key, label] : SENSITIVE_SETTINGS) {
    const auto& value = member(incoming, key);
    if (value.is_null() || value == member(DEFAULTS, key) || value == member(stored, key)) continue;
    // `value` may refer into `incoming`, so the line is written before the key is overwritten or
    // erased below.
    changes.push_back(fmt::format("{}{}: {}", label, place, shown(value)));
    // A profile with no stored counterpart arrives here with `stored` as JSON null, which contains
    // no key, so the sensitive value is erased.
    if (stored.contains(key)) {
      incoming[key] = stored[key];
    } else {
      incoming.erase(key);
    }
  }
}

// The first profile with this id wins. JSON null stands for none.
Json stored_profile(const Settings& stored, const Json& id) {
  for (const auto& profile : elements(member(stored, "launchProfiles"))) {
    if (member(profile, "id") == id) return profile;
  }
  return nullptr;
}

}  // namespace

ImportReview review_import(const Json& patch, const Settings& stored) {
  ImportReview review{.harmless_patch = patch};
  hold_back(review.harmless_patch, stored, "", review.changes);
  if (!member(patch, "launchProfiles").is_array()) return review;
  for (auto& profile : review.harmless_patch["launchProfiles"]) {
    const auto place = fmt::format(" of the profile {}", shown(member(profile, "name")));
    hold_back(profile, stored_profile(stored, member(profile, "id")), place, review.changes);
  }
  return review;
}

}  // namespace orvel
