// Blocking HTTP. Connections are kept alive across all clients, so a client is only a cheap set of options.
//
// Any status is an answer, not a failure. A failure is a bare cause that never quotes the address, and can be told by
// its code: `timed_out`, `operation_canceled` (a stop), `file_too_large` (over `max_body`), `too_many_links`
// (redirects), `permission_denied` (a redirect that io/redirect_policy.h refuses), `host_unreachable` (no connection
// was made).
#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/json_record.h"
#include "io/url.h"

namespace orvel {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The services answer searches, metadata and sign-ins in a few megabytes at most. What is kept in memory is refused
// beyond this as it arrives, so that an outsized answer cannot take the launcher's memory with it.
constexpr uint64_t HTTP_ANSWER_LIMIT = 16 << 20;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  HttpHeaders headers;
  std::string body;
  std::stop_token stop;
  // Caps what `send` collects.
  uint64_t max_body = HTTP_ANSWER_LIMIT;

  HttpRequest& header(std::string name, std::string value);
  HttpRequest& bearer(std::string_view token);
  HttpRequest& content(std::string type, std::string bytes);
  HttpRequest& form(const FormFields& fields);
  HttpRequest& json(const auto& value) { return content("application/json", json_text(value)); }
};

struct HttpResponse {
  int status = 0;
  HttpHeaders headers;
  std::string body;
  // Where the answer came from, after redirects.
  std::string url;

  bool ok() const { return status >= 200 && status < 300; }
  // The first header of that name, in any case.
  std::optional<std::string> header(std::string_view name) const;
  std::optional<uint64_t> content_length() const;
  // Such as "404 Not Found".
  std::string status_text() const;
  // Fails with "HTTP 404 Not Found" and the like unless `ok`.
  void require_ok() const;
};

struct HttpOptions {
  std::string user_agent;
  // Of each exchange as a whole, and of connecting. Zero is no limit.
  Duration timeout = 0ms;
  Duration connect_timeout = 30s;
  // An exchange fails once fewer than `stall_bytes` have arrived within the last `stall_timeout`, so that a server
  // which falls silent, or sends a byte now and then, cannot hold it up. Zero is no limit.
  Duration stall_timeout = 0ms;
  uint64_t stall_bytes = 1;
  // Measures the stall and, besides the system's clock, the whole exchange.
  const Clock* clock = nullptr;
  // With none allowed, a redirect is the answer.
  int max_redirects = 10;
  // Asked for each redirect's target, when set. False makes the redirect the answer; it may also throw.
  std::function<bool(const Url&)> may_redirect;
};

// Receives an answer as it arrives. What either throws ends the exchange and reaches the caller.
struct HttpReceiver {
  // Called once, with the final status and headers.
  std::function<void(const HttpResponse&)> head;
  std::function<void(std::string_view)> data;
};

// Appends what arrived to `body`, or fails with `file_too_large` once it would hold more than `limit` bytes.
void collect_within(std::string& body, std::string_view bytes, uint64_t limit);
// Fails the same way for an answer that declares more than `limit` bytes, before any of it is read.
void check_declared_length(const HttpResponse& head, uint64_t limit);

class HttpClient {
 public:
  explicit HttpClient(HttpOptions options = {}) : options_(std::move(options)) {}

  HttpResponse get(std::string url, std::stop_token stop = {}) const;
  HttpResponse send(const HttpRequest& request) const;
  // The answer has no body; the receiver got it.
  HttpResponse stream(const HttpRequest& request, const HttpReceiver& receiver) const;

 private:
  HttpOptions options_;
};

}  // namespace orvel
