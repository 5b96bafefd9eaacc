/*
 * Follows a mod's icon from the list, which gives it an address, to the lookup that turns the
 * address's path back into a picture. Listing comes first: it enters the icon in app.mod_icons,
 * and the lookup refuses an icon address that isn't entered there.
 */
#include "mods/mod_icons.h"

#include "mods/mod_list.h"
#include "mods_fixture.h"
#include "support/pictures.h"

namespace orvel {
namespace {

using ModIcons = ModsTest;

constexpr std::string_view ADDRESS_START = "asset://localhost";

std::string jar_with_icon(const std::string& id, const std::string& picture) {
  return zip_bytes({{"fabric.mod.json", Json{{"id", id}, {"icon", "icon.png"}}.dump()}, {"icon.png", picture}});
}

// What the window asks of the launcher for an address: its path, still percent-encoded.
std::string path_of(const std::optional<std::string>& address) {
  EXPECT_TRUE(address && address->starts_with(ADDRESS_START)) << address.value_or("no address");
  return address ? address->substr(ADDRESS_START.size()) : "";
}

TEST_F(ModIcons, AListedIconLoadsByItsAddressAndAnUnlistedOneDoesNot) {
  // The space, the # and the ö have to survive percent-encoding into the address and back.
  put_file(mods_dir / "lamps #1 größer.jar", jar_with_icon("lamps", small_png()));
  put_file(mods_dir / "plain.jar", fabric_jar("plain"));
  const auto mods = list_mods(app, PROFILE);
  ASSERT_EQ(mods.size(), 2);
  EXPECT_EQ(mods[1].icon, std::nullopt);

  const auto icon = mod_icon_resource(app.mod_icons, path_of(mods[0].icon));
  ASSERT_TRUE(icon);
  EXPECT_EQ(std::tie(icon->content, icon->mime_type), std::tuple(small_png(), "image/png"));

  const auto unlisted = mods_dir / "other.jar";
  put_file(unlisted, jar_with_icon("other", small_png()));
  AssetScope elsewhere;
  // The address is well formed but was made in another scope, so app.mod_icons doesn't know it and
  // the lookup throws. A path that is no mod icon's gives nullopt instead.
  const auto forged = mod_icon_address(elsewhere, unlisted, 1, 1);
  EXPECT_THROW(mod_icon_resource(app.mod_icons, path_of(forged)), Error);
  EXPECT_EQ(mod_icon_resource(app.mod_icons, "/%2Ftmp%2Fa.png"), std::nullopt);
}

TEST_F(ModIcons, AReplacedJarHasANewAddressAndItsPictureIsCheckedAgain) {
  const auto jar = mods_dir / "lamps.jar";
  put_file(jar, jar_with_icon("lamps", small_png()));
  const auto before = list_mods(app, PROFILE).at(0).icon;
  put_file(jar, jar_with_icon("lamps", png_declaring_size(20'000, 20'000)));
  // The time is moved on so that the rewritten jar can't pass for the listed one. The old address
  // must then fail rather than serve the new content.
  std::filesystem::last_write_time(jar, std::filesystem::last_write_time(jar) + std::chrono::seconds(5));
  EXPECT_THROW(mod_icon_resource(app.mod_icons, path_of(before)), Error);

  put_file(jar, jar_with_icon("lamps", small_png(1000)));
  const auto after = list_mods(app, PROFILE).at(0).icon;
  EXPECT_NE(after, before);
  EXPECT_EQ(mod_icon_resource(app.mod_icons, path_of(after)).value().content, small_png(1000));
}

}  // namespace
}  // namespace orvel
