// Lets the player pick a skin: a Microsoft account's goes to the Minecraft services, a guest's to the maker's.
#pragma once

#include "bridge/app_handle.h"

namespace orvel {

struct SkinUploadResult {
  // Where the pages load the skin that was sent.
  std::string address;

  void fields(auto& field) { field("address", address); }
};

// `variant` is "classic" or "slim". Answers nothing when the player dismisses the dialog.
std::optional<SkinUploadResult> upload_skin(const AppHandle& app, std::string_view variant,
                                            const std::optional<std::string>& account_id);

}  // namespace orvel
