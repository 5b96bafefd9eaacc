// The player's default programs and file manager.
#pragma once

#include "platform/desktop.h"

namespace orvel {

class DesktopOpener : public Opener {
 public:
  void open_url(const std::string& url) override;
  void open_path(const Path& path) override;
  void reveal(const Path& path) override;
};

}  // namespace orvel
