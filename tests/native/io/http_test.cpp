/*
 * Drives HttpClient against local test servers and checks both sides: the answer or failure the
 * caller gets, and the requests the server recorded. Answers are set per target, and a target
 * without one is answered with success. Much of it concerns redirects: how the method and body
 * change, when a hop is refused, and which headers travel along. The rest covers connection reuse,
 * header checks, body caps, and answers that never finish.
 */
#include "io/http.h"

#include "base/text.h"
#include "io/multipart.h"
#include "support/test_app.h"
#include "support/test_http_server.h"
#include "support/test_outside_server.h"

namespace orvel {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Key;
using testing::Not;

class Http : public testing::Test {
 protected:
  // The location may be relative, in which case the client resolves it against the address that
  // sent it.
  void redirect(const std::string& target, int status, const std::string& location) {
    server.answer(target, http_answer(status, "moved", fmt::format("Location: {}\r\n", location)));
  }
  ReceivedRequest last_request() const { return server.requests().back(); }

  TestHttpServer server;
  HttpClient client;
};

TEST_F(Http, KeepsAConnectionAliveAcrossClientsAndNothingElse) {
  // The answer spells the header in capitals and pads it with spaces; the lookup below ignores
  // case and gets the value trimmed.
  server.answer("/a", http_answer(404, "gone", "X-Note:  spaced \r\n"));
  const auto response = client.send(HttpRequest{.method = "POST", .url = server.url("/a")}.bearer("token").json(1));
  EXPECT_EQ(response.body, "gone");
  EXPECT_EQ(response.header("x-note"), "spaced");
  EXPECT_FAILS(response.require_ok(), "HTTP 404 Not Found");

  HttpClient({.user_agent = "Other"}).get(server.url("/b"));
  // Connection 0 is the one the first client opened. It is shared, while the user agent, token and
  // body of the earlier request are not.
  EXPECT_EQ(last_request().connection, 0);
  EXPECT_EQ(last_request().body, "");
  EXPECT_EQ(last_request().headers.at("user-agent"), "Other");
  EXPECT_THAT(last_request().headers, Not(Contains(Key("authorization"))));
}

TEST_F(Http, SendsTheContentTypeThatWasGivenAndNoOther) {
  // The explicit length of 3 carries the NUL byte into the form. The quote in the file name must
  // be escaped as %22, or it would end the quoted name early.
  const auto form = MultipartForm().field("variant", "slim").file("file", "a\".png", "image/png", {"x\0y", 3});
  client.send(HttpRequest{.method = "PUT", .url = server.url("/")}.content(form.content_type(), form.body()));
  const auto type = last_request().headers.at("content-type");
  const auto boundary = strip_prefix(type, "multipart/form-data; boundary=").value();
  EXPECT_EQ(last_request().body,
            fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"variant\"\r\n\r\nslim\r\n"
                        "--{0}\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a%22.png\"\r\n"
                        "Content-Type: image/png\r\n\r\nx{1}y\r\n--{0}--\r\n",
                        boundary, '\0'));

  client.send({.method = "POST", .url = server.url("/")});
  EXPECT_THAT(last_request().headers, Not(Contains(Key("content-type"))));
}

// A line break in a value would start a header of its own, and a space in the method would shift
// the request target. The empty request list at the end shows that each was refused before
// anything was sent.
TEST_F(Http, RefusesLineBreaksBeforeSendingAnything) {
  const auto* refusal = "a request header holds a line break";
  EXPECT_FAILS(client.send(HttpRequest{.url = server.url("/")}.bearer("a\r\nX-Evil: 1")), refusal);
  EXPECT_FAILS(client.send(HttpRequest{.url = server.url("/")}.header("A\nB", "1")), refusal);
  EXPECT_FAILS(HttpClient({.user_agent = "a\r\nX-Evil: 1"}).get(server.url("/")), refusal);
  EXPECT_FAILS(client.send({.method = "GET /other", .url = server.url("/")}), "invalid HTTP method");
  EXPECT_THAT(server.requests(), IsEmpty());
}

// The POST to /a/one is answered with 307, which repeats method and body at /a/two. That answers
// 303, which turns the request into a GET without a body, and "../end?x=1" resolves against /a/two
// to /end?x=1.
TEST_F(Http, FollowsRedirectsUpToTheLimit) {
  redirect("/a/one", 307, "two");
  redirect("/a/two", 303, "../end?x=1");
  server.answer("/end?x=1", http_answer(200, "done"));
  const auto post = HttpRequest{.method = "POST", .url = server.url("/a/one")}.json(1);
  const auto response = HttpClient({.max_redirects = 2}).send(post);
  EXPECT_EQ(response.body, "done");
  EXPECT_EQ(response.url, server.url("/end?x=1"));
  EXPECT_EQ(server.requests().at(1).body, "1");
  // Joined, the two give "GET" only if the body is empty.
  EXPECT_EQ(last_request().method + last_request().body, "GET");

  EXPECT_FAILS(HttpClient({.max_redirects = 1}).send(post), "too many redirects");
  // A limit of 0 hands back the redirect itself, whereas a limit of 1 that is passed is a failure.
  EXPECT_EQ(HttpClient({.max_redirects = 0}).send(post).status, 307);
}

TEST_F(Http, GoesNowhereThatIsNotAllowed) {
  redirect("/", 302, "/forbidden");
  const HttpClient careful({.may_redirect = [](const Url& url) { return url.path != "/forbidden"; }});
  // A redirect that may_redirect turns down is no failure: the caller gets the 302 answer with its
  // own body, and no second request goes out.
  EXPECT_EQ(careful.get(server.url("/")).body, "moved");
  EXPECT_EQ(server.requests().size(), 1);

  redirect("/", 302, "file:///etc/passwd");
  EXPECT_FAILS(client.get(server.url("/")), "the address is not HTTP or HTTPS");
}

// The outside server first redirects within itself, which is allowed, then to this machine by
// address and by name, which is not. Its target list shows that all four requests reached it, and
// the local server must have seen none up to that point.
TEST_F(Http, AnOutsideServerCannotSendARequestToThisMachine) {
  TestOutsideServer outside;
  outside.answer("/away", http_answer(302, "", "Location: https://outside.example/there\r\n"));
  outside.answer("/there", http_answer(200, "outside"));
  const auto home = server.url("/admin");
  outside.answer("/home", http_answer(302, "", fmt::format("Location: {}\r\n", home)));
  outside.answer("/home-by-name", http_answer(307, "", "Location: http://localhost:1/admin\r\n"));

  EXPECT_EQ(client.get(outside.url("/away")).body, "outside");
  EXPECT_FAILS(client.get(outside.url("/home")), "an outside server redirected the request to this machine");
  EXPECT_FAILS(client.send({.method = "POST", .url = outside.url("/home-by-name")}),
               "an outside server redirected the request to this machine");
  EXPECT_THAT(outside.targets(), testing::ElementsAre("/away", "/there", "/home", "/home-by-name"));
  EXPECT_THAT(server.requests(), IsEmpty());

  // This machine's own services still redirect among themselves.
  redirect("/local", 302, home);
  EXPECT_EQ(client.get(server.url("/local")).status, 200);
  EXPECT_EQ(last_request().target, "/admin");
}

// The first hop stays on the same server and keeps the token. The second goes to another port,
// which makes it another origin, so the token is dropped.
TEST_F(Http, CredentialsStayWithTheirOrigin) {
  const TestHttpServer other;
  redirect("/", 302, "/same");
  redirect("/same", 302, other.url("/"));
  client.send(HttpRequest{.url = server.url("/")}.bearer("token"));
  EXPECT_EQ(last_request().headers.at("authorization"), "Bearer token");
  EXPECT_THAT(other.requests().at(0).headers, Not(Contains(Key("authorization"))));
}

// The cap is inclusive: 5 bytes pass a cap of 5 and fail a cap of 4.
TEST_F(Http, CapsTheBodyAsItArrives) {
  server.answer("/", http_answer(200, "12345"));
  EXPECT_FAILS(client.send({.url = server.url("/"), .max_body = 4}), "the response is too large");
  EXPECT_EQ(client.send({.url = server.url("/"), .max_body = 5}).body, "12345");

  // These answers never end; a client that waited for them would time out instead.
  const HttpClient waiting({.timeout = 10s});
  // Refused from its head, by the default cap.
  server.answer("/declared", "HTTP/1.1 200 OK\r\nContent-Length: 17825792\r\n\r\npart");
  // The declared length is 17 MB, one more than the default cap allows, so the client need not
  // wait for the body.
  EXPECT_FAILS(waiting.get(server.url("/declared")), "the response is larger than 16 MB");
  // A HEAD answer states a length but brings no body, so the cap does not apply to it.
  EXPECT_TRUE(waiting.send({.method = "HEAD", .url = server.url("/declared")}).ok());
  // Undeclared: refused once the cap is passed.
  server.answer("/chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\n123\r\n3\r\n456\r\n");
  // Two chunks of 3 bytes make 6, one past the cap.
  EXPECT_FAILS(waiting.send({.url = server.url("/chunked"), .max_body = 5}), "the response is too large");
}

TEST_F(Http, AStopOrATimeOutEndsAnAnswerThatNeverCompletes) {
  server.answer("/", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npart");
  std::stop_source stop;
  // Asks for the stop from within the first piece of data, so the request is cancelled while 96 of
  // its 100 bytes are outstanding.
  const HttpReceiver stopper{.data = [&](std::string_view) { stop.request_stop(); }};
  EXPECT_FAILS(client.stream({.url = server.url("/"), .stop = stop.get_token()}, stopper), "the request was cancelled");
  EXPECT_FAILS(HttpClient({.timeout = 1ms}).get(server.url("/")), "the request timed out");
  // The client stays usable after an abandoned answer; the unfinished connection must not serve
  // the next request.
  EXPECT_TRUE(client.get(server.url("/next")).ok());
}

}  // namespace
}  // namespace orvel
