/*
 * Accepts loopback connections in one task and serves each in a task of its own, so a client may
 * hold several open at once. A connection is read and answered request by request until reading or
 * writing fails. Requests and scripted answers are shared between these tasks and the test, so
 * they are touched only under the mutex.
 */
#include "support/test_http_server.h"

#include "base/error.h"
#include "base/text.h"

namespace orvel {
namespace {

constexpr size_t MAX_HEAD_BYTES = 64 * 1024;

ReceivedRequest read_request(Socket& client, int connection, const Deadline& deadline) {
  const auto head = client.read_until("\r\n\r\n", MAX_HEAD_BYTES, deadline);
  // `GET /x HTTP/1.1` splits into the method, the target and the rest; `at` throws if a word is
  // missing, which ends the connection.
  const auto words = split(head, ' ');
  ReceivedRequest request{connection, std::string(words.at(0)), std::string(words.at(1))};
  for (const auto line : split_lines(head)) {
    // Lines without a colon and space, such as the blank one, are skipped. The values of a
    // repeated header are joined with nothing between them.
    if (const auto header = split_once(line, ": ")) request.headers[ascii_lower(header->first)] += header->second;
  }
  // Without a length the body stays empty, and the next read starts right after the head.
  if (const auto length = request.headers.find("content-length"); length != request.headers.end()) {
    request.body = client.read_exactly(parse_number<size_t>(length->second).value(), deadline);
  }
  return request;
}

}  // namespace

std::string http_answer(int status, std::string_view body, std::string_view header_lines) {
  return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(), header_lines, body);
}

TestHttpServer::TestHttpServer() {
  tasks_.spawn("Could not accept", [this](std::stop_token stop) {
    for (int connection = 0; auto accepted = attempt([&] { return listener_.accept(Deadline(stop)); }); ++connection) {
      const auto client = std::make_shared<Socket>(*std::move(accepted));
      // The deadline uses the accepting task's stop token, captured by copy, so the stop that ends
      // accepting also ends a read that waits for the next request.
      tasks_.spawn("Could not serve", [=, this](std::stop_token) { serve(*client, connection, Deadline(stop)); });
    }
  });
}

void TestHttpServer::serve(Socket& client, int connection, const Deadline& deadline) {
  while (attempt([&] { client.write(record(read_request(client, connection, deadline)), deadline); })) {
  }
}

std::string TestHttpServer::record(ReceivedRequest request) {
  const std::scoped_lock lock(mutex_);
  // Looked up before the request is moved into the list, since the move takes its target away.
  const auto scripted = answers_.find(request.target);
  requests_.push_back(std::move(request));
  return scripted == answers_.end() ? http_answer(200) : scripted->second;
}

void TestHttpServer::answer(const std::string& target, std::string bytes) {
  const std::scoped_lock lock(mutex_);
  answers_[target] = std::move(bytes);
}

std::string TestHttpServer::url(std::string_view target) const {
  return fmt::format("http://127.0.0.1:{}{}", listener_.port(), target);
}

std::vector<ReceivedRequest> TestHttpServer::requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

}  // namespace orvel
