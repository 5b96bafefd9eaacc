#include "logs/redaction.h"

#include "base/error.h"
#include "base/unicode.h"
#include "logs/home_spellings.h"
#include "logs/redaction_rules.h"

namespace orvel {

std::string redact_log(std::string_view text, const Path& home) {
  std::string finished;
  log_failure("Could not redact a log", [&] {
    auto redacted = utf8_lossy(text);
    if (const auto home_folder = home_pattern(home)) redacted = home_folder->replace_all(redacted, "~");
    for (const auto& [pattern, replacement] : log_redactions())
      redacted = pattern.replace_all(redacted, replacement);
    finished = std::move(redacted);
  });
  return finished;
}

}  // namespace orvel
