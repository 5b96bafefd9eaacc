/*
 * Checks that one value of the wrong type sets the whole file of saved links aside instead of
 * dropping just that entry.
 */
#include "content/screenshot_links.h"

#include "settings/folders.h"
#include "support/test_app.h"

namespace orvel {
namespace {

using ScreenshotLinks = AppTest;
using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

TEST_F(ScreenshotLinks, AFileWithAWrongValueIsKeptAsideWhole) {
  const auto file = app_data_dir(app) / "shared-screenshots.json";
  const auto damaged = R"({"a.png": 1, "b.png": "https://b"})";
  put_file(file, damaged);
  EXPECT_THAT(shared_screenshot_links(app), testing::IsEmpty());
  keep_shared_link(app, "c.png", "https://c");
  // The valid link to b.png isn't carried over; it survives only in the damaged copy.
  EXPECT_THAT(shared_screenshot_links(app), ElementsAre(Pair("c.png", "https://c")));
  ASSERT_THAT(damaged_copies(file), SizeIs(1));
  EXPECT_EQ(read_file(damaged_copies(file).front()), damaged);
  EXPECT_THAT(output.where("desktop", "notify"), SizeIs(1));
}

}  // namespace
}  // namespace orvel
