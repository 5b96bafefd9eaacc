/*
 * Stores the diagnostic's single session as JSON and lets other commands check it before they
 * touch or launch a profile. The guards read the file afresh each time, so an unreadable one makes
 * them fail too, whatever the profile, until it is set aside.
 */
#include "mods/bisect/session.h"

#include "io/files.h"
#include "io/staging.h"
#include "settings/folders.h"
#include "settings/kept_files.h"

namespace orvel {

Path bisect_session_path(const AppHandle& app) {
  return app_data_dir(app) / "mod-bisect.json";
}

namespace {

// Far more than the names of every mod of a profile, three times over.
constexpr uint64_t MAX_SESSION_BYTES = 16 << 20;

}  // namespace

std::optional<BisectSession> read_bisect_session(const AppHandle& app) {
  const auto path = bisect_session_path(app);
  try {
    const auto text = read_file_if_exists(path, MAX_SESSION_BYTES);
    // No file and a stored null both mean no session; the null is what writing an empty optional
    // leaves behind.
    return text ? parse_record<std::optional<BisectSession>>(*text) : std::nullopt;
  } catch (const Error& cause) {
    throw Error(cause.code(), fmt::format("The mod diagnostic's file {} cannot be read: {}. Stop the mod diagnostic to "
                                          "end it.",
                                          path, cause.what()));
  }
}

void end_damaged_bisect_session(const AppHandle& app) {
  const auto path = bisect_session_path(app);
  // Needs both a failed read and something at the path, so a readable session is never moved.
  if (!attempt([&] { read_bisect_session(app); }) && path_taken(path)) set_damaged_file_aside(app, path);
}

void write_bisect_session(const AppHandle& app, const std::optional<BisectSession>& session) {
  const auto path = bisect_session_path(app);
  create_folders(path.parent_path());
  // Staged first, so a failed write leaves the stored session as it was.
  StagedFile staged(path);
  staged.write(json_text(session));
  with_context("failed to persist temporary file", [&] { staged.commit(); });
}

void refuse_while_bisecting(const AppHandle& app, std::string_view profile, std::string_view sentence) {
  const auto session = read_bisect_session(app);
  if (session && session->is_testing(profile)) throw Error(sentence);
}

void check_bisect_unchanged(const AppHandle& app, std::string_view profile) {
  const auto session = read_bisect_session(app);
  if (!session || !session->is_testing(profile)) return;
  // The sets must be equal: a mod switched on besides the tested ones fails just like one switched
  // off.
  if (enabled_base_names(list_mods(app, profile)) != session->testing) {
    throw Error("The active mods changed during the diagnostic. Stop testing to restore the original configuration.");
  }
}

}  // namespace orvel
