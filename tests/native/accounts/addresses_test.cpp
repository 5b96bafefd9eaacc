/*
 * Checks which addresses are accepted for the Orvel API, for its proxy and for the Microsoft
 * sign-in window, and how an installation's id is kept. The address tests are calls on plain
 * strings, with the accepted and the refused spellings in tables. Only the installation id needs a
 * folder, which is a temporary one.
 */
#include "accounts/api_address.h"
#include "accounts/api_client.h"
#include "accounts/microsoft_oauth.h"
#include "support/test_app.h"

namespace orvel {
namespace {

constexpr auto BASE = "https://api.example";
const std::string REDIRECT = "https://login.live.com/oauth20_desktop.srf";

TEST(ApiAddress, OnlyPlainPathsUnderV1AreAllowed) {
  // The prefix is matched with its case and must be followed by more path. Dot segments are
  // refused in their encoded form too, since "%2E%2e" is another spelling of "..".
  for (const auto* path : {"/api/v1", "/API/v1/a", "/api/v1/../a", "/api/v1/a/.", "/api/v1/%2E%2e/a", "/api/v1/a#b",
                           "/api/v1/a\\b", "/api/v1/a?u=https://b", "/api/v1/auth/guest;a=b", "/api/v1/auth;x/guest"}) {
    EXPECT_FAILS(orvel_api_url(BASE, path), "Only Orvel API v1 paths are allowed.") << path;
  }
  // The path rules do not reach into the query: "/../" passes there, and so does a semicolon in
  // the next line. The slashes that end the base are dropped before joining.
  EXPECT_EQ(orvel_api_url("https://api.example//", "/api/v1/a?p=/../").text(), "https://api.example/api/v1/a?p=/../");
  EXPECT_EQ(orvel_api_url(BASE, "/api/v1/a?q=b;c").text(), "https://api.example/api/v1/a?q=b;c");
  EXPECT_FAILS(orvel_api_url("https://api.example/x", "/api/v1/a"), "Orvel API paths must remain under /api/v1/.");
}

TEST(ApiAddress, PlainHttpIsForThisMachineOnly) {
  // An empty expected failure means that the call succeeds.
  for (const auto* base : {"http://localhost:3000", "http://a.localhost", "http://127.9.9.9", "http://[::1]"})
    EXPECT_FAILS(orvel_auth_url(base, "me"), "") << base;
  // A host that merely begins like this machine's name or address is another host, and a private
  // network address is not this machine. The scheme counts as well, so ftp is refused even for
  // localhost.
  for (const auto* base :
       {"http://localhost.example", "http://127.0.0.1.example", "http://10.0.0.1", "ftp://localhost"})
    EXPECT_FAILS(orvel_auth_url(base, "me"), testing::StartsWith("Orvel API requests require HTTPS")) << base;
  EXPECT_FAILS(orvel_auth_url("https://me@api.example", "me"), "Orvel API URLs must not contain embedded credentials.");
}

TEST(ApiAddress, NoSpellingReachesTheSignInPathsThroughTheProxy) {
  // The check gets the path of the finished URL, not the text as typed, so both steps are tested
  // together.
  const auto allowed = [](const std::string& rest) {
    return is_proxy_path_allowed(orvel_api_url(BASE, "/api/v1/" + rest).path);
  };
  // "%67" is a g and "%61" an a. In "gu\test" the escape is a tab followed by "est", so a parser
  // that drops tabs would read "guest".
  for (const auto* rest :
       {"auth/guest", "Auth/Guest/", "auth/guest?x=1", "auth//guest", "auth/%67uest", "%61uth/guest", "auth/gu\test",
        "auth/minecraft", "auth/guest/login", "auth/guest/password", "auth/guest/transfer"}) {
    EXPECT_FALSE(allowed(rest)) << rest;
  }
  for (const auto* rest : {"auth/me", "auth/guest/check?name=a%20b", "players/a%20b"})
    EXPECT_TRUE(allowed(rest)) << rest;
}

TEST(InstallationId, IsMadeOnceAndNeverRepaired) {
  const TempDir home;
  std::vector<std::string> ids(8);
  // Eight calls may race for a home that has no id yet. They must agree with each other and with a
  // later call, which finds the id already made.
  parallel_for(ids.size(), ids.size(), [&](size_t index) { ids[index] = installation_id(home / "new"); });
  EXPECT_THAT(ids, testing::Each(installation_id(home / "new")));

  // An unusable id leads to a request without the device header. The file stays as it was, and the
  // caller sees no failure.
  put_file(home / "device.json", R"({"id":"short"})");
  HttpRequest request;
  add_client_headers(request, home.path());
  EXPECT_THAT(request.headers, testing::Not(testing::Contains(testing::Key("X-Orvel-Device"))));
  EXPECT_EQ(read_file(home / "device.json"), R"({"id":"short"})");
}

TEST(MicrosoftWindow, EndsOnlyAtTheRedirectPageAndVisitsOnlyHttps) {
  const auto page = microsoft_sign_in_page("abc");
  EXPECT_EQ(page.url,
            "https://login.live.com/oauth20_authorize.srf?client_id=7f3e91c2d8a6b054&response_type=code"
            "&scope=service%3A%3Auser.auth.xboxlive.com%3A%3AMBI_SSL"
            "&redirect_uri=https%3A%2F%2Flogin.live.com%2Foauth20_desktop.srf&prompt=select_account&state=abc");
  // The case of the host, an explicit default port, the query and the fragment make no difference
  // to which page it is.
  EXPECT_TRUE(page.is_answer("https://LOGIN.live.com:443/oauth20_desktop.srf?code=a#b"));
  // Another port, a final slash, a user name or a longer host makes it a different page, so the
  // window goes on. Each may still be visited, because it is https.
  for (const auto* address :
       {"https://login.live.com:8443/oauth20_desktop.srf", "https://login.live.com/oauth20_desktop.srf/",
        "https://a@login.live.com/oauth20_desktop.srf", "https://login.live.com.example/oauth20_desktop.srf"}) {
    EXPECT_FALSE(page.is_answer(address)) << address;
    EXPECT_TRUE(page.may_visit(address)) << address;
  }
  for (const auto* address : {"http://login.live.com/oauth20_desktop.srf", "about:blank", "app://localhost/"})
    EXPECT_FALSE(page.is_answer(address) || page.may_visit(address)) << address;
}

TEST(MicrosoftWindow, TheStateIsCheckedBeforeAnythingElse) {
  // "%2B" is decoded to a plus sign, and of two states the first one counts.
  EXPECT_EQ(parse_microsoft_redirect(REDIRECT + "?code=a%2Bb&state=s&state=t", "s").reveal(), "a+b");
  // The order of the checks shows in the rows: a wrong state hides even a reported error, an error
  // outweighs a code that came with it, and an empty code counts as none.
  const std::pair<std::string, std::string> cases[] = {
      {"?code=a", "Microsoft sign-in state did not match; please try again."},
      {"?error=access_denied&state=t", "Microsoft sign-in state did not match; please try again."},
      {"?error=access_denied&state=s", "You cancelled Microsoft sign-in."},
      {"?code=a&error=server_error&state=s", "Microsoft sign-in was not completed (server_error)."},
      {"?code=&state=s", "Microsoft did not return an authorization code."}};
  for (const auto& refusal : cases)
    EXPECT_FAILS(parse_microsoft_redirect(REDIRECT + refusal.first, "s"), refusal.second);
}

}  // namespace
}  // namespace orvel
