// Request bodies of the type multipart/form-data.
#pragma once

#include <string>
#include <string_view>

namespace orvel {

// `request.content(form.content_type(), form.body())`
class MultipartForm {
 public:
  // Draws the boundary, which then stays the same for all parts of this form.
  MultipartForm();

  // Answers the form itself, so that calls can be chained.
  MultipartForm& field(std::string_view name, std::string_view value);
  MultipartForm& file(std::string_view name, std::string_view file_name, std::string_view type, std::string_view bytes);

  // Names this form's own boundary, so it fits only the body of the same form.
  std::string content_type() const;
  std::string body() const;

 private:
  MultipartForm& part(std::string_view name, std::string_view rest_of_head, std::string_view content);

  std::string boundary_;
  std::string parts_;
};

}  // namespace orvel
