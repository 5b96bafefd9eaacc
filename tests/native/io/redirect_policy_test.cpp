#include "io/redirect_policy.h"

#include "support/test_app.h"

namespace orvel {
namespace {

TEST(RedirectPolicy, NeverTakesASecureRequestIntoTheClearBeyondThisMachine) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"https://api.example/a", "http://api.example/a", false},
      {"https://api.example/a", "http://cdn.example:443/a", false},
      {"https://api.example/a", "https://cdn.example/a", true},
      {"https://api.example/a", "http://127.0.0.1:8080/a", true},
      {"https://api.example/a", "http://localhost/a", true},
      {"https://api.example/a", "http://[::1]/a", true},
      {"http://127.0.0.1/a", "http://api.example/a", true},
      {"http://127.0.0.1/a", "https://api.example/a", true},
  };
  for (const auto& [from, to, allowed] : cases) {
    const auto refusal = allowed ? "" : "the server redirected a secure request to plain HTTP";
    EXPECT_EQ(failure_of([&] { check_redirect(Url::parse(from), Url::parse(to)); }), refusal) << from << " to " << to;
  }
}

}  // namespace
}  // namespace orvel
