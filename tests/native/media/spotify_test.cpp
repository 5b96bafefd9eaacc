/*
 * Checks the cover cache against a local HTTP server, and the wait for the browser's return after
 * a Spotify login. That wait blocks, so it runs on a second thread while the test moves a fake
 * clock or plays the browser. A cover is judged by its size, its bytes and its declared
 * dimensions.
 */
#include <future>

#include "base/encoding.h"
#include "media/cover_cache.h"
#include "media/spotify_callback.h"
#include "support/pictures.h"
#include "support/test_app.h"
#include "support/test_http_server.h"

namespace orvel {
namespace {

TEST(CoverCache, KeepsTheLastUsableCoverAndReadsItOnce) {
  // The argument is the padding added to the smallest picture, so the result has exactly the size
  // asked for, and the limit can be hit to the byte.
  const auto png_of_size = [](size_t size) { return small_png(size - small_png().size()); };
  TestHttpServer server;
  server.answer("/largest", http_answer(200, png_of_size(4'000'000)));
  server.answer("/oversized", http_answer(200, png_of_size(4'000'001)));
  server.answer("/gif", http_answer(200, "GIF89a"));
  CoverCache covers;
  const auto cover_at = [&](const std::string& target) {
    return covers.fetch({.title = target, .cover_url = server.url(target)}, {});
  };

  const auto largest = cover_at("/largest");
  ASSERT_TRUE(largest);
  EXPECT_EQ(largest->extension, "png");
  EXPECT_FALSE(cover_at("/oversized"));
  EXPECT_FALSE(cover_at("/gif"));
  // The two failures in between must not push out the last good cover.
  EXPECT_EQ(cover_at("/largest"), largest);

  // The start of a JPEG, as far as its frame's header.
  const auto jpeg = base64_encode(std::string("\xff\xd8\xff\xc0\x00\x0b\x08\x00\x01\x00\x01\x01\x01\x11\x00", 15));
  // The address claims PNG but the bytes are a JPEG; the extension follows the bytes.
  const auto embedded = covers.fetch({.title = "embedded", .cover_url = "data:image/png;base64," + jpeg}, {});
  ASSERT_TRUE(embedded);
  EXPECT_EQ(embedded->extension, "jpg");
  EXPECT_EQ(embedded->bytes, base64_decode(jpeg));
  // Few bytes that declare 400 million pixels are refused, so the byte limit alone is not enough.
  const auto outsized = base64_encode(png_declaring_size(20'000, 20'000));
  EXPECT_FALSE(covers.fetch({.title = "outsized", .cover_url = "data:image/png;base64," + outsized}, {}));
}

TEST(SpotifyCallback, GivesUpWhenTheBrowserStaysAway) {
  TestClock clock;
  auto outcome = std::async(std::launch::async, [&] {
    return failure_of([&] { await_spotify_callback(Listener::on_loopback(0), "state", clock, {}); });
  });
  // One step could come before the waiting thread has set its deadline, so the clock is moved
  // until the wait ends.
  while (outcome.wait_for(1ms) != std::future_status::ready)
    clock.advance(121s);
  EXPECT_EQ(outcome.get(), "Spotify did not return to Orvel. Check the message in your browser and try again.");
}

TEST(SpotifyCallback, SilentConnectionsDoNotHoldBackTheBrowser) {
  TestClock clock;
  auto listener = Listener::on_loopback(0);
  // The port has to be read before the listener is moved into the other thread.
  const auto port = listener.port();
  auto code =
      std::async(std::launch::async, [&] { return await_spotify_callback(std::move(listener), "state", clock, {}); });
  // Keeping the sockets here holds the connections open; dropped ones would no longer be in the
  // way.
  std::vector<Socket> silent;
  for (int opened = 0; opened < 60; ++opened)
    silent.push_back(Socket::connect_tcp("127.0.0.1", port, Deadline()));

  auto browser = Socket::connect_tcp("127.0.0.1", port, Deadline());
  browser.write("GET /callback?code=granted&state=state HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", Deadline());
  // The clock stands still, so a callback that waited behind the silent ones would not come at all.
  const auto came = code.wait_for(10s) == std::future_status::ready;
  // Ends the wait even if the callback did not get through, so the test fails and does not hang.
  while (code.wait_for(1ms) != std::future_status::ready)
    clock.advance(121s);
  EXPECT_TRUE(came);
  EXPECT_EQ(code.get(), "granted");
}

}  // namespace
}  // namespace orvel
