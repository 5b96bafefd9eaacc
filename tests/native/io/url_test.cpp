/*
 * Pins down how Url turns text into one normal form, which texts it refuses, and what the parsed
 * value then answers. The two helpers carry tables of cases: expect_written_as goes through
 * Url::parse and compares the rewritten text, expect_refused goes through Url::try_parse and
 * expects no value. The remaining tests ask parsed addresses whether they are local and give one a
 * query.
 */
#include "io/url.h"

#include <span>

#include "support/test_app.h"

namespace orvel {
namespace {

using WrittenAs = std::pair<const char*, const char*>;

void expect_written_as(std::span<const WrittenAs> cases) {
  for (const auto& [text, normal] : cases)
    EXPECT_EQ(Url::parse(text).text(), normal);
}

void expect_refused(std::initializer_list<const char*> texts) {
  for (const auto* text : texts)
    EXPECT_FALSE(Url::try_parse(text)) << text;
}

TEST(Url, IsNormalisedAsABrowserWould) {
  // A backslash ends the host as a slash does, so good.test stays the host and @evil.test becomes
  // path. %2E%2e counts as `..`: from /api/v1/ it and the next `..` go up two folders, which
  // leaves /x/. In 0x7f.1 the last number fills the three lower bytes, hence 127.0.0.1.
  const WrittenAs cases[] = {
      {" HTTPS://Example.COM:443 ", "https://example.com/"},
      {"https:example.com/a b/é?q=é #x", "https://example.com/a%20b/%C3%A9?q=%C3%A9%20#x"},
      {"http://good.test\\@evil.test/", "http://good.test/@evil.test/"},
      {"http://h/api/v1/%2E%2e/../x/.", "http://h/x/"},
      {"http://u:p@0x7f.1:8080/a\r\nb", "http://u:p@127.0.0.1:8080/ab"},
      {"http://[::1]/", "http://[::1]/"},
      {"ORVEL://join/Host:1", "orvel://join/Host:1"},
      {"mailto:a@b.test", "mailto:a@b.test"},
  };
  expect_written_as(cases);
  expect_refused({"example.com", "http://", "http://a b/", "http://h:65536/", "http://a%2Fb/", "/a:b"});
}

TEST(Url, WritesInternationalHostsInTheirAsciiForm) {
  const WrittenAs cases[] = {
      {"https://Müller.DE/", "https://xn--mller-kva.de/"},
      {"https://faß.de", "https://xn--fa-hia.de/"},
      {"http://例え.テスト/", "http://xn--r8jz45g.xn--zckzah/"},
      {"http://ｅｘａｍｐｌｅ.com。de/", "http://example.com.de/"},
      {"http://m%C3%BCller.de/", "http://xn--mller-kva.de/"},
      {"http://ex%61mple.com", "http://example.com/"},
      {"http://a-.b--c.de/", "http://a-.b--c.de/"},
      {"wss://XN--MLLER-KVA.de/", "wss://xn--mller-kva.de/"},
  };
  expect_written_as(cases);
  // Broken "xn--" labels, broken bytes, joiners and mixed directions, and names that decode to a separator.
  expect_refused({"http://xn--mller-kva-.de/", "http://%FF.de/", "http://a\u200Db.de/", "http://\u05D0a.de/",
                  "http://a%40b.de/", "http://a%2Fb.de/", "http://a%3A1/"});
}

TEST(Url, KnowsThisMachineFromItsLookAlikes) {
  for (const auto* text : {"http://localhost", "http://127.9.0.1", "http://[::1]:1", "http://a.localhost",
                           "http://localhost.", "http://0.0.0.0", "http://[::]", "http://[::ffff:127.0.0.2]"})
    EXPECT_TRUE(Url::parse(text).is_local()) << text;
  for (const auto* text : {"http://127.0.0.1.test", "http://localhost@a.test", "http://localhost.test",
                           "http://0.0.0.1", "http://[::2]", "http://[::127.0.0.1]", "http://[::ffff:10.0.0.1]",
                           "http://[1::1]", "http://[64:ff9b::7f00:1]", "http://10.0.0.1", "http://xlocalhost"})
    EXPECT_FALSE(Url::parse(text).is_local()) << text;
}

TEST(Url, CarriesAnyTextInItsQuery) {
  const auto url = Url::parse("https://h/?a=1").with_query({{"q", "x y&z=+é"}});
  // A space becomes +, so a real + has to be written as %2B or it would be read back as a space.
  EXPECT_EQ(url.query, "a=1&q=x+y%26z%3D%2B%C3%A9");
  EXPECT_EQ(url.query_value("q"), "x y&z=+é");
}

}  // namespace
}  // namespace orvel
