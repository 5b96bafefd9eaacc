/*
 * Tests the rules of downloading: which addresses are accepted, when a file on disk is kept, how
 * the speed limit spaces the bytes, and how a cancel ends a wait. The limit is tested both by its
 * own arithmetic and through a whole batch against a local server, with a test clock that measures
 * the rests.
 */
#include "downloads/downloads.h"

#include "settings/settings.h"
#include "support/test_app.h"
#include "support/test_http_server.h"

namespace orvel {
namespace {

using testing::StartsWith;

TEST(DownloadUrl, PlainHttpIsForThisMachineOnly) {
  // The scheme may be in capitals. Plain HTTP is accepted for localhost, names below it, 127.x.x.x
  // addresses and ::1.
  for (const auto* url : {"HTTPS://example.org/a", "http://localhost/a", "http://dev.localhost:8/a",
                          "http://127.5.6.7/a", "http://[::1]/a"}) {
    EXPECT_FAILS(check_download_url(url), "") << url;
  }
  // The second only begins with localhost, and in the third localhost is a user name while the
  // host is example.com.
  for (const auto* url :
       {"http://10.0.0.1/a", "http://localhost.example.com/a", "http://localhost@example.com/", "ftp://localhost/a"}) {
    EXPECT_FAILS(check_download_url(url), "Downloads require HTTPS (HTTP is allowed only on localhost).") << url;
  }
  EXPECT_FAILS(check_download_url("client.jar"), StartsWith("Invalid download URL: "));
}

using DownloadBatch = AppTest;

TEST_F(DownloadBatch, SkipsExactlyTheFilesThatPassEveryGivenCheck) {
  DownloadState downloads;
  const auto path = home / "file";
  put_file(path, "abc");
  const std::string sha1 = "A9993E364706816ABA3E25717850C26C9CD0D89D";
  // An item without size or digest passes by being there. The digest's capital letters make no
  // difference.
  EXPECT_EQ(download_batch(app, downloads, "Files", {{.path = path}, {.path = path, .size = 3, .sha1 = sha1}}), 0);
  EXPECT_EQ(json_text(events("installer:progress")),
            R"([{"completed":0,"downloadedBytes":0,"stage":"Files","total":0}])");

  // None of these has an address, so the URL error proves that the file was not skipped: it is
  // missing, a folder, a byte short, or right in one digest and wrong in the other.
  for (const auto& item : std::vector<DownloadItem>{{.path = home / "missing"},
                                                    {.path = home.path()},
                                                    {.path = path, .size = 4, .sha1 = sha1},
                                                    {.path = path, .sha1 = sha1, .sha256 = sha1}}) {
    EXPECT_FAILS(download_batch(app, downloads, "Files", {item}), StartsWith("Invalid download URL: "));
  }
}

TEST(SpeedLimit, PacesAllBytesTogetherAndSavesNothingUpWhileIdle) {
  SpeedLimit limit;
  const Instant start;
  EXPECT_EQ(limit.rest_after(1'000'000, start), 0ms);
  // 8 megabits are 1,000,000 bytes a second, so 500,000 bytes take 500 ms.
  limit.set_megabits_per_second(8);
  EXPECT_EQ(limit.rest_after(500'000, start), 500ms);
  // After 100 ms, 400 ms of the first rest are still due and the new bytes add 500.
  EXPECT_EQ(limit.rest_after(500'000, start + 100ms), 900ms);
  // A minute of idling earns no credit: the rest is counted from now.
  EXPECT_EQ(limit.rest_after(500'000, start + 60s), 500ms);
  limit.set_megabits_per_second(-1);
  EXPECT_EQ(limit.rest_after(500'000, start + 60s), 0ms);
}

class PacedDownloads : public AppTest {
 protected:
  PacedDownloads() : AppTest(TestClock::Mode::skipping) {}
};

// The clock moves only by the rests that the limit asks for.
TEST_F(PacedDownloads, TheChosenLimitPacesEveryByte) {
  TestHttpServer server;
  const std::string body(500'000, 'x');
  server.answer("/file", http_answer(200, body));
  DownloadState downloads;
  // Zero means no limit. Each limit gets a file of its own, or the second download would be
  // skipped as already there.
  for (const auto& [megabits, rested] : std::map<int, Duration>{{0, 0ms}, {8, 500ms}}) {
    settings_set(app, {{"downloadLimitMbps", megabits}});
    const DownloadItem item{.url = server.url("/file"), .path = home / std::to_string(megabits), .size = body.size()};
    const auto start = clock.now();
    EXPECT_EQ(download_batch(app, downloads, "Files", {item}), 1);
    EXPECT_EQ(clock.now() - start, rested) << megabits;
  }
}

TEST(Turns, ACancelEndsTheWaitForATakenPath) {
  DownloadState downloads;
  const auto held = downloads.turns.take("/a/b", {});
  const InstallStop stop(downloads, {});
  downloads.cancel();
  // The path is the same as /a/b once its dot is resolved, so this call would wait if the cancel
  // didn't end it. Another path is free at once.
  EXPECT_FAILS(downloads.turns.take("/a/./b", stop.token()), "Installation cancelled.");
  EXPECT_FAILS(downloads.turns.take("/a/c", {}), "");
}

}  // namespace
}  // namespace orvel
