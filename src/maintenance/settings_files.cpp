/*
 * Runs the dialogs that import and export settings and that pick a game folder or a Java
 * executable. An import parses the chosen file, passes it through `review_import`, and asks the
 * player only when that lists changes. The answer decides which of the two patches reaches
 * `settings_set`. The export writes out the current settings, and the pickers hand back what was
 * chosen without storing it.
 */
#include "maintenance/settings_files.h"

#include "base/task_pool.h"
#include "base/text.h"
#include "base/unicode.h"
#include "io/chosen_files.h"
#include "io/files.h"
#include "maintenance/sensitive_settings.h"
#include "platform/process.h"
#include "settings/dialog_folders.h"

namespace orvel {
namespace {

const FileFilter JSON_FILES{"JSON", {"json"}};

Json read_settings_file(const Path& path) {
  const auto text = reading_chosen_file([&] {
    return with_context(fmt::format("Could not read settings from {}", path), [&] { return read_text(path); });
  });
  auto document = with_context(fmt::format("Could not parse settings from {}", path), [&] { return parse_json(text); });
  // The import erases and looks up keys by name, so valid JSON such as `[]` is refused here,
  // before any of that.
  if (!document.is_object()) throw Error("The selected settings file must contain a JSON object.");
  return document;
}

// Each change is already one escaped line, so joining them with line breaks keeps one setting to a
// line. Declining leaves out the listed changes only.
Question consent_question(const std::vector<std::string>& changes) {
  return {.title = "Import these settings too?",
          .text = fmt::format("This file changes settings that can run programs on your computer, choose the mods "
                              "that the game loads, or send your sign-in to another server. Import them only if you "
                              "trust where it came from.\n\n{}",
                              join(changes, "\n")),
          .accept_label = "Import them",
          .cancel_label = "Leave them out"};
}

std::string java_version_line(const AppHandle& app, const Path& java) {
  const auto run = with_context("Could not run the selected Java executable", [&] {
    return run_process({java, {"-version"}}, Deadline(app.quitting()));
  });
  if (run.exit_code != 0) throw Error("The selected Java executable did not start successfully.");
  // Java prints the answer to `-version` on its error stream, so that is what is searched. The
  // first line with "version" in it is taken, and bytes that are not UTF-8 are replaced.
  for (const auto line : split_lines(run.errors)) {
    if (contains(line, "version")) return utf8_lossy(trim(line));
  }
  throw Error("Could not read the selected Java version.");
}

}  // namespace

std::optional<Settings> settings_import_file(AppHandle& app) {
  const auto path = pick_file(app, {.name = "settings", .usual = UsualFolder::downloads},
                              {.title = "Import Orvel settings", .filters = {JSON_FILES}});
  if (!path) return std::nullopt;
  auto patch = read_settings_file(*path);
  // The chosen account belongs to this computer.
  patch.erase("tauriAccountId");

  // The review copies the patch, so it has to come after the erase above. That way neither variant
  // carries an account.
  const auto review = review_import(patch, settings_get(app));
  // With no changes the `||` stops early and no dialog opens. `WaitingForPlayer` lives inside the
  // lambda, so it lasts just as long as the question does.
  const bool whole = review.changes.empty() || [&] {
    const WaitingForPlayer waiting;
    return app.desktop.dialogs.confirm(consent_question(review.changes));
  }();
  return settings_set(app, whole ? patch : review.harmless_patch);
}

std::optional<Path> settings_export_file(AppHandle& app) {
  const auto path =
      save_file(app, {.name = "settings", .usual = UsualFolder::home},
                {.title = "Export Orvel settings", .filters = {JSON_FILES}, .file_name = "orvel-settings.json"});
  if (!path) return std::nullopt;
  // The text is complete before the chosen file is touched.
  const auto text = pretty_json(settings_get(app));
  with_context(fmt::format("Could not export settings to {}", *path), [&] { replace_file(*path, text); });
  return path;
}

std::optional<Path> settings_pick_game_dir(AppHandle& app) {
  return pick_folder(app, {.name = "game-folder", .usual = UsualFolder::home},
                     {.title = "Choose Minecraft game folder"});
}

std::optional<PickedJava> settings_pick_java(AppHandle& app) {
  const auto path = pick_file(app, {.name = "java", .usual = UsualFolder::home}, {.title = "Choose Java"});
  if (!path) return std::nullopt;
  // The executable is run before it is handed back, so a file that fails to run or prints no
  // version raises an error and never becomes the answer.
  return PickedJava{*path, java_version_line(app, *path)};
}

}  // namespace orvel
