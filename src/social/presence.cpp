/*
 * Keeps the shared presence model. The launch, the games and the pages change it through
 * Presence::update, which holds the lock and supplies the time, while readers work on a copy from
 * snapshot. A game has to be tracked before its reports count, and its exit removes it.
 */
#include "social/presence.h"

#include "accounts/account.h"
#include "base/text.h"
#include "base/unicode.h"

namespace orvel {
namespace {

constexpr size_t MAX_PAGE_CHARS = 100;
constexpr size_t MAX_NAME_BYTES = 16;
constexpr size_t MIN_APP_ID_DIGITS = 16;
constexpr size_t MAX_APP_ID_DIGITS = 22;
constexpr std::array SCREENS{MENU_SCREEN, MULTIPLAYER_SCREEN, SINGLEPLAYER_SCREEN};

// Idle state, call, party and match details are left out on purpose: a change in them must not
// restart the elapsed time.
bool is_same_place(const Report& left, const Report& right) {
  return left.screen == right.screen && left.server == right.server && left.mode == right.mode;
}

bool is_app_id(std::string_view text) {
  return is_digits(text) && text.size() >= MIN_APP_ID_DIGITS && text.size() <= MAX_APP_ID_DIGITS;
}

}  // namespace

PresenceModel Presence::snapshot() const {
  const std::scoped_lock lock(mutex_);
  return model_;
}

uint64_t Presence::unix_seconds() const {
  // A clock set before 1970 gives 0; a negative number would turn into a huge unsigned one. 1999
  // ms gives 1.
  return std::max<int64_t>(clock_.unix_ms(), 0) / 1000;
}

void presence_set_player(Presence& presence, std::string_view uuid, std::string_view name) {
  // Both parts must be valid, or the previous player stays as a whole.
  if (!is_uuid(uuid) || !is_word(name, 1, MAX_NAME_BYTES, "_")) return;
  presence.update([&](PresenceModel& model, uint64_t) { model.player = {bare_uuid(uuid), std::string(name)}; });
}

void presence_track_game(Presence& presence, uint32_t pid, const std::string& version,
                         const std::optional<std::string>& server) {
  // A game launched straight into a server counts as multiplayer even before its first report.
  const Report report{.screen = std::string(server ? MULTIPLAYER_SCREEN : MENU_SCREEN), .server = server};
  presence.update([&](PresenceModel& model, uint64_t now) { model.games[pid] = {version, report, now}; });
}

void presence_apply_report(Presence& presence, uint32_t pid, Report report) {
  if (!is_one_of(report.screen, SCREENS)) return;
  presence.update([&](PresenceModel& model, uint64_t now) {
    const auto found = model.games.find(pid);
    // A report that arrives after the exit must not bring the game back.
    if (found == model.games.end()) return;
    auto& game = found->second;
    // Has to come before the move, while both reports are intact. Joining another server restarts
    // the time; a growing party does not.
    if (!is_same_place(game.report, report)) game.started = now;
    game.report = std::move(report);
  });
}

void presence_apply_payload(Presence& presence, uint32_t pid, std::string_view payload) {
  auto report = attempt([&] { return parse_record<Report>(payload); });
  if (report) presence_apply_report(presence, pid, std::move(*report));
}

void presence_game_exited(Presence& presence, uint32_t pid) {
  presence.update([&](PresenceModel& model, uint64_t now) {
    // The launcher's time restarts only when the last tracked game leaves. An unknown process id
    // erases nothing and so leaves the time alone.
    if (model.games.erase(pid) > 0 && model.games.empty()) model.launcher_since = now;
  });
}

void presence_page(Presence& presence, std::string_view page) {
  presence.update([&](PresenceModel& model, uint64_t) { model.page = clean_presence_text(page, MAX_PAGE_CHARS); });
}

void presence_configure(Presence& presence, const std::optional<std::string>& app_id) {
  // Thrown before the update, so a bad id leaves the model as it was.
  if (app_id && !is_app_id(*app_id)) throw Error("Invalid Discord application ID.");
  presence.update([&](PresenceModel& model, uint64_t now) {
    model.app_id = app_id;
    // Zero means not yet set, so configuring again keeps the launcher's first time.
    if (model.launcher_since == 0) model.launcher_since = now;
  });
}

std::string clean_presence_text(std::string_view text, size_t limit) {
  // Control characters go first and so do not use up the limit.
  return std::string(take_chars(without_control_chars(text), limit));
}

}  // namespace orvel
