/*
 * Checks which redirects check_redirect lets through, from pairs of an origin and a Location. Two
 * rules are tested: a secure request may not continue over plain HTTP to another machine, and an
 * outside server may not lead to this machine. The many spellings of a local address matter
 * because the rule has to judge the host after parsing, not its text.
 */
#include "io/redirect_policy.h"

#include "io/http_exchange.h"
#include "support/test_app.h"

namespace orvel {
namespace {

constexpr std::string_view DOWNGRADE = "the server redirected a secure request to plain HTTP";
constexpr std::string_view INTO_THIS_MACHINE = "an outside server redirected the request to this machine";

// Each target is resolved against its origin as the fetching code resolves a Location header.
std::string judged(const std::string& from, const std::string& location) {
  // An empty result means that the redirect was allowed. A relative location takes its scheme and
  // host from the origin.
  return failure_of([&] { check_redirect(Url::parse(from), resolve_location(from, location)); });
}

TEST(RedirectPolicy, NeverTakesASecureRequestIntoTheClearBeyondThisMachine) {
  // The scheme decides, not the port: plain HTTP on port 443 is still a downgrade. A request that
  // began as plain HTTP has nothing to lose, so the last two pass.
  const std::tuple<const char*, const char*, std::string_view> cases[] = {
      {"https://api.example/a", "http://api.example/a", DOWNGRADE},
      {"https://api.example/a", "http://cdn.example:443/a", DOWNGRADE},
      {"https://api.example/a", "https://cdn.example/a", ""},
      {"http://127.0.0.1/a", "http://api.example/a", ""},
      {"http://127.0.0.1/a", "https://api.example/a", ""},
  };
  for (const auto& [from, to, refusal] : cases)
    EXPECT_EQ(judged(from, to), refusal) << from << " to " << to;
}

TEST(RedirectPolicy, LeadsToThisMachineOnlyFromThisMachine) {
  // The origin is secure, so the plain HTTP targets below break both rules as well; the expected
  // message shows that the one about this machine is reported first.
  const std::string outside = "https://cdn.example/a/b";
  // Numeric hosts may be short, hexadecimal, octal or one whole number: 2130706433 is 127 * 2^24 +
  // 1, which is 127.0.0.1. All of 127.x.x.x counts, as do the unspecified addresses, mapped IPv6
  // forms, names under localhost and a trailing dot.
  const char* const into_this_machine[] = {
      "http://127.0.0.1:8080/admin",
      "https://127.0.0.1/",
      "http://127.1/",
      "http://0x7f000001/",
      "http://2130706433/",
      "http://0177.0.0.1/",
      "http://%31%32%37.0.0.1/",
      "http://127.0.0.1./",
      "http://127.200.3.4/",
      "http://0.0.0.0/",
      "http://0/",
      "http://[::1]/",
      "http://[0:0:0:0:0:0:0:1]/",
      "http://[::1%25lo]/",
      "http://[::]/",
      "http://[::ffff:127.0.0.1]/",
      "http://[::FFFF:7f00:1]/",
      "http://[::ffff:0:0]/",
      "http://localhost/",
      "http://LOCALHOST:3000/",
      "http://localhost./",
      "http://localhost%2e/",
      "http://router.localhost/",
      "http://a.localhost./",
      "http://a@127.0.0.1/",
      "http://a:b@localhost/",
      "http://"
      "\xEF\xBD\x8C\xEF\xBD\x8F\xEF\xBD\x83\xEF\xBD\x81\xEF\xBD\x8C\xEF\xBD\x88\xEF\xBD\x8F\xEF\xBD\x93\xEF\xBD\x94/",
      "//127.0.0.1/",
      "  http://localhost/",
  };
  for (const auto* to : into_this_machine)
    EXPECT_EQ(judged(outside, to), INTO_THIS_MACHINE) << to;

  // Look-alikes that name another machine, and what an address of this machine may do among its own.
  const std::tuple<std::string, const char*, std::string_view> others[] = {
      {outside, "https://127.0.0.1.example/", ""},
      {outside, "https://localhost.example/", ""},
      {outside, "https://127.0.0.1:80@cdn.example/", ""},
      {outside, "http://cdn.example\\@127.0.0.1/", DOWNGRADE},
      {outside, "https://[::127.0.0.1]/", ""},
      {outside, "https://[::ffff:10.0.0.1]/", ""},
      {outside, "https://192.168.1.1/", ""},
      {outside, "/elsewhere", ""},
      {"http://127.0.0.1:8080/a", "http://localhost:9090/b", ""},
      {"http://localhost:8080/a", "/b", ""},
      {"http://maker.localhost/a", "http://127.0.0.1/b", ""},
      {"https://[::1]/a", "http://[::ffff:127.0.0.1]/b", ""},
  };
  for (const auto& [from, to, refusal] : others)
    EXPECT_EQ(judged(from, to), refusal) << from << " to " << to;
}

}  // namespace
}  // namespace orvel
