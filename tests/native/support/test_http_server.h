// A small HTTP/1.1 server on loopback, for tests that care about the bytes on the wire.
#pragma once

#include <map>
#include <mutex>

#include "base/tasks.h"
#include "platform/socket.h"

namespace orvel {

struct ReceivedRequest {
  // Connections are numbered from 0.
  int connection;
  std::string method;
  std::string target;
  // By lower-case name.
  std::map<std::string, std::string> headers;
  std::string body;
};

// Each of `header_lines` ends in CR LF.
std::string http_answer(int status, std::string_view body = "", std::string_view header_lines = "");

class TestHttpServer {
 public:
  TestHttpServer();

  // The raw bytes to send for a target; any other gets an empty 200. The connection always stays open.
  void answer(const std::string& target, std::string bytes);
  std::string url(std::string_view target) const;
  std::vector<ReceivedRequest> requests() const;

 private:
  void serve(Socket& client, int connection, const Deadline& deadline);
  std::string record(ReceivedRequest request);

  Listener listener_ = Listener::on_loopback(0);
  mutable std::mutex mutex_;
  std::map<std::string, std::string> answers_;
  std::vector<ReceivedRequest> requests_;
  // Last, so that it has stopped before the rest goes.
  Tasks tasks_;
};

}  // namespace orvel
