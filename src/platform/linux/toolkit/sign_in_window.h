// A window for an outside sign-in page: a profile that is forgotten when it closes, and none of the launcher's script,
// message handlers or address schemes.
#pragma once

#include <gtk/gtk.h>

#include "platform/desktop.h"

namespace orvel {

class DesktopSignIn : public SignInWindow {
 public:
  explicit DesktopSignIn(GtkWindow* parent) : parent_(parent) {}

  std::optional<std::string> run(const SignInPage& page, std::stop_token stop) override;

 private:
  GtkWindow* parent_;
};

}  // namespace orvel
