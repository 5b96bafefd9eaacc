#include "support/pictures.h"

#include "base/encoding.h"
#include "base/text.h"
#include "bridge/checked_pictures.h"
#include "bridge/outside_pictures.h"
#include "support/test_app.h"
#include "support/test_http_server.h"
#include "support/test_outside_server.h"

namespace orvel {
namespace {

// The path of an `asset:` address, as the web view hands it over.
std::string path_of(std::string_view address) {
  return std::string(strip_prefix(address, "asset://localhost").value());
}

// The route's path of a picture's address, as the pages make it.
std::string outside_path(std::string_view address) {
  return "/outside/" + percent_encode(address);
}

std::string fetched(std::string_view address) {
  return outside_picture_resource(outside_path(address), {}).value().content;
}

TEST(OutsidePictures, ServeOnlyTheCheckedBytesOfAPlainAddress) {
  TestHttpServer server;
  server.answer("/icon.png", http_answer(200, small_png(), "Content-Type: text/html\r\n"));
  server.answer("/outsized.png", http_answer(200, png_declaring_size(20'000, 20'000)));
  server.answer("/page.png", http_answer(200, "<html>Not found</html>"));
  server.answer("/missing.png", http_answer(404, small_png()));
  server.answer("/large.png", http_answer(200, small_png(MAX_OUTSIDE_PICTURE_BYTES)));
  const auto icon = server.url("/icon.png");

  const auto shown = outside_picture_resource(outside_path(icon), {}).value();
  EXPECT_EQ(shown.content, small_png());
  EXPECT_EQ(shown.mime_type, "image/png");
  // Read as a browser reads it: without the blanks around it, and without tabs and line breaks inside it.
  EXPECT_EQ(fetched(" \x01" + icon + "\n"), small_png());
  EXPECT_EQ(fetched("ht\ttp" + icon.substr(4)), small_png());

  EXPECT_FAILS(fetched(server.url("/outsized.png")), "picture cannot be shown");
  EXPECT_FAILS(fetched(server.url("/page.png")), "picture cannot be shown");
  EXPECT_FAILS(fetched(server.url("/missing.png")), testing::HasSubstr("404"));
  EXPECT_FAILS(fetched(server.url("/large.png")), testing::Not(testing::IsEmpty()));
  EXPECT_EQ(outside_picture_resource("/mod-icon/1-2/a.jar", {}), std::nullopt);
}

TEST(OutsidePictures, FetchNothingButHttps) {
  TestHttpServer server;
  server.answer("/icon.png", http_answer(200, small_png()));
  const std::string port(strip_prefix(server.url("/icon.png"), "http://127.0.0.1").value());
  const auto inline_icon = "data:image/png;base64," + base64_encode(small_png());
  for (const std::string& address : std::vector<std::string>{
           inline_icon,
           " " + inline_icon,
           "da\tta" + inline_icon.substr(4),
           "http://cdn.example/icon.png",
           "ftp://127.0.0.1" + port,
           "file:///etc/hostname",
           "http://name:secret@127.0.0.1" + port,
           "icon.png",
       }) {
    EXPECT_THAT(failure_of([&] { fetched(address); }), testing::StartsWith("picture address")) << address;
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST(OutsidePictures, AnOutsideAddressCannotRedirectToThisMachine) {
  TestHttpServer server;
  TestOutsideServer outside;
  server.answer("/icon.png", http_answer(200, small_png()));
  outside.answer("/icon.png", http_answer(200, small_png()));
  outside.answer("/moved.png", http_answer(301, "", "Location: /icon.png\r\n"));
  outside.answer("/home.png", http_answer(302, "", fmt::format("Location: {}\r\n", server.url("/icon.png"))));

  EXPECT_EQ(fetched(outside.url("/moved.png")), small_png());
  EXPECT_FAILS(fetched(outside.url("/home.png")), "an outside server redirected the request to this machine");
  EXPECT_TRUE(server.requests().empty());
}

TEST(CheckedPictures, ServeWhatWasCheckedWhileItIsAmongTheLast) {
  CheckedPictures pictures;
  EXPECT_EQ(pictures.address_of(png_declaring_size(20'000, 20'000)), std::nullopt);
  EXPECT_EQ(pictures.address_of("<svg/>"), std::nullopt);

  const auto icon = pictures.address_of(small_png()).value();
  EXPECT_EQ(pictures.address_of(small_png()), icon);
  const auto served = pictures.resource(path_of(icon)).value();
  EXPECT_EQ(served.content, small_png());
  EXPECT_EQ(served.mime_type, "image/png");

  const auto large = pictures.address_of(small_png(CheckedPictures::KEPT_BYTES - 1)).value();
  EXPECT_FAILS(pictures.resource(path_of(icon)), testing::StartsWith("picture no longer kept"));
  EXPECT_TRUE(pictures.resource(path_of(large)));
  EXPECT_FAILS(pictures.resource("/checked/0000"), testing::StartsWith("picture no longer kept"));
  EXPECT_EQ(pictures.resource("/outside/x"), std::nullopt);
}

}  // namespace
}  // namespace orvel
