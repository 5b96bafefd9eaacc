#include "bridge/web_assets.h"

#include "support/pictures.h"
#include "support/test_app.h"

namespace orvel {
namespace {

TEST(LocalAssets, ServeOnlyAllowedFilesAndNoPictureTooLargeToDecode) {
  const TempDir folder;
  AssetScope scope;
  const auto allowed = [&](std::string_view name, std::string_view content) {
    put_file(folder / name, content);
    scope.allow_file(folder / name);
    return "/" + (folder / name).string();
  };
  const auto screenshot = allowed("shot.png", small_png());
  const auto track = allowed("track.ogg", "OggS");
  const auto outsized = allowed("huge.png", png_declaring_size(20'000, 20'000));
  const auto disguised = allowed("drawing.jpg", "<svg/>");
  put_file(folder / "other.png", small_png());

  EXPECT_EQ(local_asset(scope, screenshot).mime_type, "image/png");
  EXPECT_EQ(local_asset(scope, track).content, "OggS");
  EXPECT_FAILS(local_asset(scope, outsized), testing::StartsWith("picture cannot be shown"));
  EXPECT_FAILS(local_asset(scope, disguised), testing::StartsWith("picture cannot be shown"));
  EXPECT_FAILS(local_asset(scope, "/" + (folder / "other.png").string()), testing::StartsWith("asset not allowed"));
}

// Every screenshot taken and every small copy made is allowed by a path of its own; once the file is gone, so must be
// what the scope keeps of it, or a long evening of screenshots grows the launcher for as long as it runs.
TEST(LocalAssets, ForgetFilesThatAreGone) {
  const TempDir folder;
  AssetScope scope;
  const auto kept = folder / "kept.png";
  put_file(kept, small_png());
  scope.allow_file(kept);
  for (int index = 0; index < 5'000; ++index) {
    const auto gone = folder / fmt::format("shot {}.png", index);
    put_file(gone, small_png());
    scope.allow_file(gone);
    remove_entry(gone);
  }
  EXPECT_LT(scope.size(), 200U);
  EXPECT_TRUE(scope.is_allowed(kept));
}

}  // namespace
}  // namespace orvel
