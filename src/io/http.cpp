/*
 * Sends requests and follows their redirects. `HttpClient::send` collects the body through
 * `stream`, which calls `follow`; that runs one exchange per hop and passes on head and data only
 * from the answer that ends the chain. `send` holds the answer to `max_body` twice, first by its
 * declared length and then by the bytes that arrive. The request builders return the request, so
 * calls can be chained.
 */
#include "io/http.h"

#include <array>
#include <map>

#include "base/text.h"
#include "io/http_exchange.h"
#include "io/redirect_policy.h"

namespace orvel {
namespace {

constexpr std::array REDIRECTS = {301, 302, 303, 307, 308};

// An unlisted status gives an empty phrase, so `status_text` answers `404 Not Found` but plain
// `418`.
std::string_view reason_phrase(int status) {
  static const std::map<int, std::string_view> phrases = {{200, "OK"},
                                                          {201, "Created"},
                                                          {204, "No Content"},
                                                          {301, "Moved Permanently"},
                                                          {302, "Found"},
                                                          {303, "See Other"},
                                                          {304, "Not Modified"},
                                                          {307, "Temporary Redirect"},
                                                          {308, "Permanent Redirect"},
                                                          {400, "Bad Request"},
                                                          {401, "Unauthorized"},
                                                          {403, "Forbidden"},
                                                          {404, "Not Found"},
                                                          {405, "Method Not Allowed"},
                                                          {408, "Request Timeout"},
                                                          {409, "Conflict"},
                                                          {410, "Gone"},
                                                          {413, "Payload Too Large"},
                                                          {422, "Unprocessable Entity"},
                                                          {429, "Too Many Requests"},
                                                          {500, "Internal Server Error"},
                                                          {501, "Not Implemented"},
                                                          {502, "Bad Gateway"},
                                                          {503, "Service Unavailable"},
                                                          {504, "Gateway Timeout"}};
  const auto found = phrases.find(status);
  return found == phrases.end() ? "" : found->second;
}

Error answer_too_large(uint64_t limit) {
  constexpr uint64_t MB = 1 << 20;
  // Below 1 MiB the division would give 0 MB. Above it the figure is rounded down, so a limit of
  // 1,572,864 bytes reads as 1 MB.
  if (limit < MB) return {std::errc::file_too_large, "the response is too large"};
  return {std::errc::file_too_large, fmt::format("the response is larger than {} MB", limit / MB)};
}

void remove_header(HttpRequest& request, std::string_view name) {
  std::erase_if(request.headers, [&](const auto& header) { return equals_ignore_case(header.first, name); });
}

HttpRequest redirected(HttpRequest request, int status, const Url& target) {
  // Compared before `url` is overwritten. Credentials dropped for another origin stay dropped for
  // the rest of the chain, even when it leads back, since each hop is built from the one before.
  if (Url::parse(request.url).origin() != target.origin()) {
    remove_header(request, "Authorization");
    remove_header(request, "Cookie");
  }
  // A POST answered with 302 goes on as a GET without body or `Content-Type`, while 307 and 308
  // repeat it in full. HEAD stays HEAD, so that no body is asked for.
  const bool keeps_method = status == 307 || status == 308 || request.method == "HEAD";
  if (!keeps_method) {
    request.method = "GET";
    request.body.clear();
    remove_header(request, "Content-Type");
  }
  request.url = target.text();
  return request;
}

HttpResponse follow(const HttpOptions& options, const HttpRequest& request, const HttpReceiver& receiver,
                    int redirects_left) {
  // Set while the head arrives; from then on it marks the body of this answer as one to drop.
  std::optional<Url> target;
  const auto on_head = [&](const HttpResponse& head) {
    const auto location = head.header("Location");
    // With `max_redirects` at 0, a redirect is an ordinary answer for the caller. At 2, two are
    // followed and a third fails.
    if (options.max_redirects > 0 && location && is_one_of(head.status, REDIRECTS)) {
      if (redirects_left == 0) throw Error(std::errc::too_many_links, "too many redirects");
      target = resolve_location(head.url, *location);
      check_redirect(Url::parse(head.url), *target);
      if (!options.may_redirect || options.may_redirect(*target)) return;
      // A refused redirect becomes the final answer: with no target, its head and body reach the
      // receiver.
      target.reset();
    }
    if (receiver.head) receiver.head(head);
  };
  const auto on_data = [&](std::string_view bytes) {
    if (!target && receiver.data) receiver.data(bytes);
  };

  auto response = exchange(options, request, {on_head, on_data});
  if (!target) return response;
  return follow(options, redirected(request, response.status, *target), receiver, redirects_left - 1);
}

}  // namespace

// Appends without looking for the same name, so a second call adds a second header; the same holds
// for `bearer`.
HttpRequest& HttpRequest::header(std::string name, std::string value) {
  headers.emplace_back(std::move(name), std::move(value));
  return *this;
}

HttpRequest& HttpRequest::bearer(std::string_view token) {
  return header("Authorization", fmt::format("Bearer {}", token));
}

HttpRequest& HttpRequest::content(std::string type, std::string bytes) {
  body = std::move(bytes);
  return header("Content-Type", std::move(type));
}

HttpRequest& HttpRequest::form(const FormFields& fields) {
  return content("application/x-www-form-urlencoded", form_encode(fields));
}

std::optional<std::string> HttpResponse::header(std::string_view name) const {
  // The first match wins when a name is repeated.
  for (const auto& [key, value] : headers) {
    if (equals_ignore_case(key, name)) return value;
  }
  return std::nullopt;
}

std::optional<uint64_t> HttpResponse::content_length() const {
  return parse_number<uint64_t>(header("Content-Length").value_or(""));
}

std::string HttpResponse::status_text() const {
  const auto phrase = reason_phrase(status);
  return phrase.empty() ? std::to_string(status) : fmt::format("{} {}", status, phrase);
}

void HttpResponse::require_ok() const {
  if (!ok()) throw Error("HTTP {}", status_text());
}

HttpResponse HttpClient::get(std::string url, std::stop_token stop) const {
  return send({.url = std::move(url), .stop = stop});
}

void collect_within(std::string& body, std::string_view bytes, uint64_t limit) {
  // Subtracting from the limit cannot overflow as adding the sizes could, and `min` keeps the
  // difference from wrapping below zero. With a limit of 10 and 8 bytes held, 3 more exceed the 2
  // left and fail before they are appended.
  if (bytes.size() > limit - std::min<uint64_t>(body.size(), limit)) throw answer_too_large(limit);
  body.append(bytes);
}

// Refuses by the head alone, before the body is collected. An answer that declares no length
// passes here and is held to the limit by `collect_within`.
void check_declared_length(const HttpResponse& head, uint64_t limit) {
  const auto declared = head.content_length();
  if (declared && *declared > limit) throw answer_too_large(limit);
}

HttpResponse HttpClient::send(const HttpRequest& request) const {
  std::string body;
  // The answer to HEAD declares what a GET would send.
  const auto check = [&](const HttpResponse& head) {
    if (request.method != "HEAD") check_declared_length(head, request.max_body);
  };
  const auto collect = [&](std::string_view bytes) { collect_within(body, bytes, request.max_body); };
  auto response = stream(request, {.head = check, .data = collect});
  // Filled in afterwards, since the bytes went to `collect`. Bodies of followed redirects are
  // neither in it nor counted.
  response.body = std::move(body);
  return response;
}

HttpResponse HttpClient::stream(const HttpRequest& request, const HttpReceiver& receiver) const {
  return follow(options_, request, receiver, options_.max_redirects);
}

}  // namespace orvel
