// Just enough of an HTTP server for the two that listen on this computer: one GET for each connection.
#pragma once

#include "io/http.h"
#include "platform/socket.h"

namespace orvel {

struct LoopbackRequest {
  std::string path;
  FormFields query;
  // The names are in lower case.
  HttpHeaders headers;
};

// The last value of that name.
std::optional<std::string> field_value(const FormFields& fields, std::string_view name);

// Nothing for any request but a GET.
std::optional<LoopbackRequest> read_get_request(Socket& peer, const Deadline& deadline);

// The head of an answer after which the connection closes. `status` is such as "200 OK".
std::string answer_head(std::string_view status, uint64_t body_length, const HttpHeaders& headers = {});
std::string not_found_answer();

}  // namespace orvel
