// The desktop's Secret Service, such as GNOME Keyring or KWallet.
#pragma once

#include "platform/desktop.h"

namespace orvel {

class DesktopKeyring : public Keyring {
 public:
  // The identifier keeps the launcher's entries apart from other programs'; the player sees them under `label`.
  DesktopKeyring(std::string identifier, std::string label)
      : identifier_(std::move(identifier)), label_(std::move(label)) {}

  // Connects to the service in the background, so that the first look-up finds it connected. Nothing is unlocked or
  // read; where there is no service, the look-up fails as before.
  static void connect_ahead();

  std::optional<Secret> load(const std::string& name) override;
  void store(const std::string& name, const Secret& secret) override;

 private:
  std::string identifier_;
  std::string label_;
};

}  // namespace orvel
