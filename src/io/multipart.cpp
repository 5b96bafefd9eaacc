/*
 * Builds a form body by appending each part as finished text. Fields and files go through the same
 * function, and the closing boundary is added only when the body is asked for.
 */
#include "io/multipart.h"

#include <fmt/format.h>

#include "base/digest.h"
#include "base/encoding.h"
#include "base/text.h"

namespace orvel {
namespace {

// Gives 32 characters of base64url. Contents are not searched for the boundary; its randomness is
// what makes a clash unlikely.
constexpr size_t BOUNDARY_BYTES = 24;

// As browsers do it, so that a name can end neither its quotes nor its line.
std::string escaped(std::string_view name) {
  return replace_all(replace_all(replace_all(name, "\"", "%22"), "\r", "%0D"), "\n", "%0A");
}

}  // namespace

MultipartForm::MultipartForm() : boundary_(base64url_encode(random_bytes(BOUNDARY_BYTES))) {}

MultipartForm& MultipartForm::field(std::string_view name, std::string_view value) {
  return part(name, "", value);
}

MultipartForm& MultipartForm::file(std::string_view name, std::string_view file_name, std::string_view type,
                                   std::string_view bytes) {
  return part(name, fmt::format("; filename=\"{}\"\r\nContent-Type: {}", escaped(file_name), escaped(type)), bytes);
}

// `rest_of_head` goes in as it is, so the caller must have escaped it.
MultipartForm& MultipartForm::part(std::string_view name, std::string_view rest_of_head, std::string_view content) {
  parts_ += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"{}\r\n\r\n{}\r\n", boundary_, escaped(name),
                        rest_of_head, content);
  return *this;
}

std::string MultipartForm::content_type() const {
  return "multipart/form-data; boundary=" + boundary_;
}

// Leaves `parts_` unclosed, so parts can still be added afterwards.
std::string MultipartForm::body() const {
  return fmt::format("{}--{}--\r\n", parts_, boundary_);
}

}  // namespace orvel
