/*
 * Reads one request head from a socket into a LoopbackRequest and builds the heads of answers.
 * Nothing here writes to the socket: the caller sends the text and adds the body that answer_head
 * announced.
 */
#include "media/loopback_http.h"

#include "base/text.h"
#include "base/unicode.h"

namespace orvel {
namespace {

constexpr size_t MAX_HEAD_BYTES = 8192;
constexpr size_t READ_BYTES = 1024;

std::string read_head(Socket& peer, const Deadline& deadline) {
  std::string head;
  // The whole head is searched after every read, so a blank line split between two reads is still
  // found. The limit is tested before a read, so the last piece may carry the head past it.
  while (head.size() < MAX_HEAD_BYTES && !contains(head, "\r\n\r\n")) {
    const auto piece = peer.read_some(READ_BYTES, deadline);
    // The text read so far is still returned, so the caller can get a head without its blank line.
    if (piece.empty()) break;
    head += piece;
  }
  return utf8_lossy(head);
}

}  // namespace

std::optional<std::string> field_value(const FormFields& fields, std::string_view name) {
  // Searching from the back gives "2" for a=1&a=2.
  const auto found =
      std::find_if(fields.rbegin(), fields.rend(), [&](const auto& field) { return field.first == name; });
  if (found == fields.rend()) return std::nullopt;
  return found->second;
}

std::optional<LoopbackRequest> read_get_request(Socket& peer, const Deadline& deadline) {
  const auto head = read_head(peer, deadline);
  const auto lines = split_lines(head);
  const auto after_method = lines.empty() ? std::nullopt : strip_prefix(lines.front(), "GET ");
  const auto target_and_version = after_method ? split_once(*after_method, " ") : std::nullopt;
  if (!target_and_version) return std::nullopt;

  const auto target = target_and_version->first;
  // For "GET /callback?code=x HTTP/1.1", the path is "/callback" and the query "code=x". Both are
  // views into `head`, so the request takes copies.
  const auto [path, query] = split_once(target, "?").value_or(std::pair(target, std::string_view()));
  LoopbackRequest request{.path = std::string(path), .query = form_decode(query)};
  // Starts at 1 to pass over the request line. Lines without a colon are skipped.
  for (size_t index = 1; index < lines.size(); ++index) {
    const auto header = split_once(lines[index], ":");
    if (header) request.headers.emplace_back(ascii_lower(header->first), trim(header->second));
  }
  return request;
}

std::string answer_head(std::string_view status, uint64_t body_length, const HttpHeaders& headers) {
  auto head = fmt::format("HTTP/1.1 {}\r\n", status);
  for (const auto& [name, value] : headers)
    head += fmt::format("{}: {}\r\n", name, value);
  return head + fmt::format("Content-Length: {}\r\nConnection: close\r\n\r\n", body_length);
}

std::string not_found_answer() {
  return answer_head("404 Not Found", 0);
}

}  // namespace orvel
