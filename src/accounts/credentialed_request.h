// Requests and answers that carry tokens, keys or passwords.
#pragma once

#include "accounts/secret_json.h"
#include "bridge/app_handle.h"
#include "io/http.h"

namespace orvel {

inline constexpr int HTTP_UNAUTHORIZED = 401;

// The status counts even when the body broke off, which only those who read the body get to know.
struct ServiceAnswer {
  HttpResponse head;
  Secret received;
  std::optional<Error> break_off;

  int status() const { return head.status; }
  bool ok() const { return head.ok(); }
  const std::string& body() const;

  template <typename Record>
  Record read() const {
    return parse_secret_record<Record>(body());
  }
};

// Fails, with the bare cause, when no status arrives. Wipes the request afterwards, and ends when the launcher quits.
ServiceAnswer send_credentialed(const AppHandle& app, const HttpClient& client, HttpRequest request,
                                const std::function<void()>& on_status = {});

}  // namespace orvel
