#include <future>

#include "media/cover_cache.h"
#include "media/spotify_callback.h"
#include "support/test_app.h"
#include "support/test_http_server.h"

namespace orvel {
namespace {

TEST(CoverCache, KeepsTheLastUsableCoverAndReadsItOnce) {
  const auto png_of_size = [](size_t size) { return "\x89PNG" + std::string(size - 4, 'x'); };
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
  EXPECT_EQ(cover_at("/largest"), largest);

  const auto embedded = covers.fetch({.title = "embedded", .cover_url = "data:image/png;base64,/9j/"}, {});
  ASSERT_TRUE(embedded);
  EXPECT_EQ(embedded->data_url, "data:image/jpeg;base64,/9j/");
}

TEST(SpotifyCallback, GivesUpWhenTheBrowserStaysAway) {
  TestClock clock;
  auto outcome = std::async(std::launch::async, [&] {
    return failure_of([&] { await_spotify_callback(Listener::on_loopback(0), "state", clock, {}); });
  });
  while (outcome.wait_for(1ms) != std::future_status::ready)
    clock.advance(121s);
  EXPECT_EQ(outcome.get(), "Spotify did not return to Orvel. Check the message in your browser and try again.");
}

}  // namespace
}  // namespace orvel
