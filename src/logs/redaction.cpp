#include "logs/redaction.h"

#include <set>

#include "base/error.h"
#include "base/regex.h"
#include "base/text.h"
#include "base/unicode.h"

namespace orvel {
namespace {

struct Redaction {
  Regex pattern;
  std::string_view replacement;
};

// In the order applied. (*SKIP) goes on behind a run of letters that led nowhere; starting over at each of them would
// take minutes on one very long word.
const std::vector<Redaction>& log_redactions() {
  static const std::vector<Redaction> rules = {
      {Regex(R"((?im)^.*\[(?:Orvel|Ulmar)(?:Guest|Switch)\].*(?:\n|$))"), ""},
      {Regex(R"((?i)\bsession ID is [^)\r\n]*)"), "Session ID is <hidden>"},
      {Regex(R"((?i)\bBearer\s++[A-Za-z0-9._~+/\-=]+)"), "Bearer <hidden>"},
      {Regex(R"((?i)\b(?:(?:access|refresh|orvel|ulmar|session)[_-]?)?token\b)"
             R"((?:["']?[ \t]*[:=][ \t]*|[ \t]+)(?:"[^"\r\n]*"|'[^'\r\n]*'|[^\s"',}\]]+))"),
       "token=<hidden>"},
      {Regex(R"([A-Za-z0-9_-]{20,}+(*SKIP)\.[A-Za-z0-9_-]{10,}+\.[A-Za-z0-9_-]{10,})"), "<token>"},
      {Regex(R"([\w.+-]++(*SKIP)@[\w-]++\.[\w.-]+)"), "<email>"},
      {Regex(R"((?i)\b([0-9a-f]{8})-?[0-9a-f]{4}-?[0-9a-f]{4}-?[0-9a-f]{4}-?[0-9a-f]{12}\b)"), "$1…"},
      // Loaders print the game's arguments as a list: "[--username, Name, --accessToken, VALUE, ...]".
      {Regex(R"((?i)(--(?:accessToken|session))(,?[ \t]++)[^\s,\]]++)"), "$1$2<hidden>"},
      // The maker's session tokens are 48 hex digits; no ordinary word after the name has 32 of them.
      {Regex(R"((?i)\borvel-[0-9a-f]{32,}+\b)"), "<token>"},
      {Regex(R"((?i)(password=)(?:"[^"\r\n]*+"|'[^'\r\n]*+'|[^\s"'&,;]++))"), "$1<hidden>"},
      // A guest key.
      {Regex(R"((?i)(key=)[0-9a-f]{64}+\b)"), "$1<hidden>"},
      // What a sign-in page hands back to its redirect address.
      {Regex(R"((?i)([?&#]code=)[^\s&#"'<>]++)"), "$1<hidden>"},
  };
  return rules;
}

Regex literal_in_any_case(std::string_view text) {
  // Between \Q and \E, only \E itself has a meaning.
  return Regex(fmt::format(R"((?i)\Q{}\E)", replace_all(text, R"(\E)", R"(\E\\E\Q)")));
}

std::string without_home(std::string text, const Path& home) {
  // A home of "/" gives nothing away, and would turn every separator into "~".
  if (!home.has_relative_path()) return text;
  // The game writes a path with either separator, and the log's invalid bytes are replaced by now.
  const auto native = utf8_lossy(home.string());
  for (const auto& form : std::set{native, replace_all(native, "\\", "/")})
    text = literal_in_any_case(form).replace_all(text, "~");
  return text;
}

}  // namespace

std::string redact_log(std::string_view text, const Path& home) {
  std::string finished;
  log_failure("Could not redact a log", [&] {
    auto redacted = without_home(utf8_lossy(text), home);
    for (const auto& [pattern, replacement] : log_redactions())
      redacted = pattern.replace_all(redacted, replacement);
    finished = std::move(redacted);
  });
  return finished;
}

}  // namespace orvel
