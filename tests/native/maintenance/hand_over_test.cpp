/*
 * Checks what is handed over from a removed build: the marker written at readiness, page storage
 * and desktop entries. The tests put real files below the app's folders, call the function and
 * read the result back. The shortcut test depends on its order, as it runs once with the old
 * program present and once after its removal, on the same entries.
 */
#include "maintenance/hand_over.h"

#include "config/identity.h"
#include "platform/process.h"
#include "settings/folders.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using HandOver = AppTest;

TEST_F(HandOver, TheReadyMarkerIsCompact) {
  // A clock before 1970 gives a negative time, which the marker writes as 0.
  clock.set_unix_ms(-5);
  launcher_ready(app, 2);
  EXPECT_EQ(read_file(shared_data_dir(app) / "tauri-ready.json"),
            fmt::format(R"({{"accounts":2,"at":0,"version":"{}"}})", config::VERSION));
}

TEST_F(HandOver, PageStorageIsHandedOverOnce) {
  const auto path = shared_data_dir(app) / "electron-storage.json";
  // Together with "{}" this makes exactly 12 MiB, which is still accepted; one more space is a
  // byte over and yields null.
  const std::string padding(12 * 1024 * 1024 - 2, ' ');
  const std::pair<std::string, std::string> cases[] = {
      {R"({"orvel":"a","orvelTheme":"b","Orvel.x":"c","orv":"d","orvel.n":1})", R"({"orvel":"a","orvelTheme":"b"})"},
      {"[]", "null"},
      {"{} x", "null"},
      {"{}" + padding, "{}"},
      {"{} " + padding, "null"}};
  for (const auto& [content, answer] : cases) {
    put_file(path, content);
    EXPECT_EQ(json_text(take_electron_storage(app)), answer);
    // The file goes even when its content was refused, so a second call has nothing to take.
    EXPECT_FALSE(path_exists(path));
  }

  create_folders(path);
  EXPECT_TRUE(take_electron_storage(app).is_null());
  EXPECT_TRUE(path_exists(path)) << "What could not be read must stay.";
}

TEST_F(HandOver, ShortcutsOfTheRemovedBuildAreRepointed) {
  const auto old_program = app.folders.data_home / "Programs/Orvel Client/Orvel Client";
  const auto entry_for = [](const Path& program) {
    return fmt::format("[Desktop Entry]\nType=Application\nName=Old\nName[de]=Alt\nExec=\"{}\" \"a b\" %U\n", program);
  };
  const auto menu = app.folders.data_home / "applications/Orvel Client.desktop";
  const auto copy = app.folders.desktop / "Orvel Client (2).desktop";
  const auto renamed = app.folders.desktop / "My Orvel Client.desktop";
  const auto beta = app.folders.desktop / "Orvel Client Beta.desktop";
  for (const auto& path : {menu, copy, renamed})
    put_file(path, entry_for(old_program));
  // The renamed entry runs the old program under another file name, while this one differs in both
  // name and program; neither may be rewritten.
  put_file(beta, entry_for("/Programs/Orvel Client Beta/Orvel Client"));
  make_executable(copy);

  put_file(old_program);
  migrate_old_shortcuts(app.folders, "/new place/orvel");
  EXPECT_EQ(read_file(menu), entry_for(old_program));

  remove_entry(old_program);
  migrate_old_shortcuts(app.folders, "/new place/orvel");
  for (const auto& path : {menu, copy}) {
    // Matching the whole entry proves that the arguments and the translated name survive; Path is
    // the folder of the new program.
    EXPECT_THAT(read_file(path), AllOf(HasSubstr(entry_for("/new place/orvel")), HasSubstr("Path=/new place\n")));
    const auto check = run_process({"desktop-file-validate", {path}});
    EXPECT_EQ(check.exit_code, 0) << check.output;
  }
  EXPECT_TRUE(is_executable_file(copy));
  for (const auto& path : {renamed, beta})
    EXPECT_THAT(read_file(path), testing::Not(HasSubstr("new place")));
}

}  // namespace

}  // namespace orvel
