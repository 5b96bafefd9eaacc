// An HTTPS server under an outside host name, for tests of what the launcher does with answers from the internet.
// It is its own HTTPS proxy: while it lives, `https_proxy` points at it and `SSL_CERT_FILE` at a certificate made for
// that name, so that the launcher's HTTP client reaches it exactly as it reaches a real service through a proxy.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/test_app.h"

namespace orvel {

class TestOutsideServer {
 public:
  explicit TestOutsideServer(std::string host = "outside.example");
  ~TestOutsideServer();
  TestOutsideServer(const TestOutsideServer&) = delete;
  TestOutsideServer& operator=(const TestOutsideServer&) = delete;

  // The raw head and body to send for a target (made with `http_answer`); any other gets an empty 200.
  void answer(const std::string& target, std::string bytes);
  std::string url(std::string_view target) const;
  // The targets asked for, in order.
  std::vector<std::string> targets() const;

 private:
  struct Tls;

  void serve();
  std::string answer_for(const std::string& target);

  std::string host_;
  TempDir folder_;
  std::unique_ptr<Tls> tls_;
  std::map<std::string, std::optional<std::string>> saved_environment_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> answers_;
  std::vector<std::string> targets_;
  std::atomic<bool> stopping_ = false;
  // Last, so that it has stopped before the rest goes.
  std::jthread server_;
};

}  // namespace orvel
