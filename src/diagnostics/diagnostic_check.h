// One line of the diagnostics.
#pragma once

#include <array>
#include <string>

namespace orvel {

// The names below stand in the order of the enumerators; a new group needs its name at the same
// position.
enum class CheckGroup { system, java, network, account, game };
constexpr auto enum_names(CheckGroup) {
  return std::array{"System", "Java", "Network", "Account", "Game"};
}

enum class CheckStatus { ok, warn, fail };
constexpr auto enum_names(CheckStatus) {
  return std::array{"ok", "warn", "fail"};
}

struct Finding {
  CheckStatus status = CheckStatus::ok;
  std::string detail;
};

struct DiagnosticCheck {
  std::string id;
  CheckGroup group{};
  std::string label;
  Finding finding;

  // Writes the finding's status and detail beside the id, not as a nested object, so the pages
  // read five flat fields.
  void fields(auto& field) {
    field("id", id);
    field("group", group);
    field("label", label);
    field("status", finding.status);
    field("detail", finding.detail);
  }
};

}  // namespace orvel
