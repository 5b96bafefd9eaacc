// The images in the friends page's messages, which the maker's service keeps.
#pragma once

#include "base/base64_pieces.h"
#include "bridge/app_handle.h"

namespace orvel {

struct SocialImage {
  std::string mime;
  // Base64.
  std::string data;

  void fields(auto& field) {
    field("mime", mime);
    field("data", data);
  }
};

SocialImage get_social_image(const AppHandle& app, std::string_view id);
// Takes the image in base64, whole or in pieces, and answers the new attachment's id.
std::string upload_social_image(const AppHandle& app, const std::string& mime, Base64Pieces data);

}  // namespace orvel
