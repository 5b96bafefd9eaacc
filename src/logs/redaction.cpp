#include "logs/redaction.h"

#include "base/error.h"
#include "base/unicode.h"
#include "logs/home_spellings.h"
#include "logs/redaction_rules.h"

namespace orvel {
namespace {

// Small enough to stay in the processor's cache through every rule.
constexpr size_t PIECE_BYTES = 64 << 10;

// No rule reaches over a line break but the white space after "Bearer", which may lead to a token on the next line.
bool may_go_on(std::string_view lines) {
  static const Regex bearer_at_end(R"((?i)Bearer(?:\s|%20)*+$)");
  return bearer_at_end.matches(lines);
}

// The whole lines from the start of the text, at least `PIECE_BYTES` of them unless the text ends sooner.
std::string_view next_piece(std::string_view text) {
  size_t end = PIECE_BYTES;
  while (end < text.size()) {
    const auto line_break = text.find('\n', end);
    if (line_break == text.npos) break;
    end = line_break + 1;
    if (!may_go_on(text.substr(0, end))) return text.substr(0, end);
  }
  return text;
}

// Each rule reads one buffer and writes the other; both are used again for the next piece.
class PieceRedaction {
 public:
  explicit PieceRedaction(const Path& home) : home_(home_pattern(home)) {}

  std::string_view redact(std::string_view piece) {
    // A piece ends at a line break, so it never parts a character.
    redacted_ = utf8_lossy(piece);
    if (home_) apply(*home_, "~");
    for (const auto& [pattern, replacement] : log_redactions())
      apply(pattern, replacement);
    return redacted_;
  }

 private:
  void apply(const Regex& pattern, std::string_view replacement) {
    if (!pattern.matches(redacted_)) return;
    pattern.replace_all(redacted_, replacement, scratch_);
    redacted_.swap(scratch_);
  }

  std::optional<Regex> home_;
  std::string redacted_;
  std::string scratch_;
};

}  // namespace

bool redact_log_in_pieces(std::string_view text, const Path& home, const std::function<void(std::string_view)>& take) {
  return log_failure("Could not redact a log", [&] {
    PieceRedaction redaction(home);
    while (!text.empty()) {
      const auto piece = next_piece(text);
      text.remove_prefix(piece.size());
      take(redaction.redact(piece));
    }
  });
}

std::string redact_log(std::string_view text, const Path& home) {
  std::string redacted;
  // Redaction seldom makes a text longer.
  redacted.reserve(text.size());
  if (!redact_log_in_pieces(text, home, [&](std::string_view piece) { redacted += piece; })) return "";
  return redacted;
}

}  // namespace orvel
