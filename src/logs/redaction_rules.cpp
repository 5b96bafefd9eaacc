#include "logs/redaction_rules.h"

#include <fmt/format.h>

namespace orvel {
namespace {

// Percent-encoding may have been applied more than once ("%253D"), and Gson writes "=", "&" and "'" as "\u003d",
// "\u0026" and "\u0027".
constexpr std::string_view QUOTE = R"((?:["']|\\"|\\u002[27]|%(?:25)*+2[27]))";
constexpr std::string_view SPACES = R"((?:[ \t]|%(?:25)*+20)*+)";

// How a name is followed by its value: "name=value", "name: value", "name = value", "name":"value", the quoted list
// "name", "value", each also with the quotes escaped in JSON or any of it percent-encoded.
const std::string& separator() {
  static const auto assigned_or_listed =
      fmt::format("(?:{0}?+{1}(?:[:=]|\\\\u003[ad]|%(?:25)*+3[ad]){1}|{0}{1}(?:,|%(?:25)*+2c){1})", QUOTE, SPACES);
  return assigned_or_listed;
}

// A value in quotes, with the quotes; or a bare one, up to what ends a value in text, JSON, lists and addresses.
constexpr std::string_view VALUE =
    R"((?:"(?:[^"\\\r\n]++|\\.)*+"|'[^'\r\n]*+'|\\"(?:[^"\\\r\n]++|\\\\\\"|\\[^"\r\n])*+\\")"
    R"(|%(?:25)*+22(?:[^%\s]++|%(?!(?:25)*+22))*+%(?:25)*+22)"
    R"(|(?:[^\s"',}\]&%\\]++|%(?!(?:25)*+2[0267c])|\\(?!"|u00))++))";

// A secret that only the shape of its value gives away, in quotes of any kind or bare.
std::string value_shaped(std::string_view shape) {
  return fmt::format(R"((?:"{0}"|'{0}'|\\"{0}\\"|%(?:25)*+22{0}%(?:25)*+22|{0}(?![0-9a-z])))", shape);
}

// After a word's start, or after an encoded character, as in "%3Fcode%3D", "%253Fcode" or "\u0026code".
constexpr std::string_view WORD_START = R"((?:\b|(?<=%[0-9a-f]{2}|%25[0-9a-f]{2}|\\u00[0-9a-f]{2})))";

// The credentials of an "Authorization" header after any scheme but "Bearer", which has its own rule:
// "Basic dXNlcjpwYXNz", "XBL3.0 x=userhash;token".
std::string credentials() {
  return fmt::format(R"((?!Bearer\b)(?:[a-z][\w.-]*+(?:[ \t]|%(?:25)*+20)++[^\s"',&]++|{}))", VALUE);
}

std::string named(std::string_view name, std::string_view value) {
  return fmt::format("(?i)({}{}){}", name, separator(), value);
}

}  // namespace

// (*SKIP) goes on behind a run of letters that led nowhere; starting over at each of them would take minutes on one
// very long word.
const std::vector<Redaction>& log_redactions() {
  static const std::vector<Redaction> rules = {
      {Regex(R"((?im)^.*\[(?:Orvel|Ulmar)(?:Guest|Switch)\].*(?:\n|$))"), ""},
      {Regex(R"((?i)\bsession ID is [^)\r\n]*)"), "Session ID is <hidden>"},
      {Regex(fmt::format(R"((?i){}Bearer(?:\s|%20)++[A-Za-z0-9._~+/\-=]+)", WORD_START)), "Bearer <hidden>"},
      {Regex(fmt::format(R"((?i){}(?:(?:access|refresh|orvel|ulmar|session)[_-]?)?token\b(?:{}|[ \t]++){})", WORD_START,
                         separator(), VALUE)),
       "token=<hidden>"},
      // Any other name that ends in "token": "xstsToken", "id_token", "authToken". The whole word is taken at once,
      // so that a long word is not searched again from each of its letters.
      {Regex(named(fmt::format(R"({}[a-z0-9_-]++(*SKIP)(?<=token))", WORD_START), VALUE)), "$1<hidden>"},
      {Regex(named(R"(\bAuthorization)", credentials())), "$1<hidden>"},
      {Regex(R"((?i)\bXBL3\.0 x=[^\s"',;]++;[^\s"',]++)"), "XBL3.0 <hidden>"},
      // A JSON Web Token; a header as short as {"typ":"JWT"} still starts with "eyJ".
      {Regex(R"((?:[A-Za-z0-9_-]{20,}+|\beyJ[A-Za-z0-9_-]{8,}+)(*SKIP)\.[A-Za-z0-9_-]{10,}+\.[A-Za-z0-9_-]{10,})"),
       "<token>"},
      {Regex(R"((?:[\w.+-]++|%(?!40)[0-9A-Fa-f]{2})++(*SKIP)(?:@|%40)[\w-]++\.[\w.-]+)"), "<email>"},
      {Regex(R"((?i)\b([0-9a-f]{8})-?[0-9a-f]{4}-?[0-9a-f]{4}-?[0-9a-f]{4}-?[0-9a-f]{12}\b)"), "$1…"},
      // Loaders print the game's arguments as a list: "[--username, Name, --accessToken, VALUE, ...]".
      {Regex(fmt::format(R"((?i)(--(?:accessToken|session)(?:{}|,[ \t]*+|[ \t]++)){})", separator(), VALUE)),
       "$1<hidden>"},
      // The maker's session tokens are 48 hex digits; no ordinary word after the name has 32 of them.
      {Regex(R"((?i)(?:orvel|ulmar)-[0-9a-f]{32,}+)"), "<token>"},
      {Regex(named("password", VALUE)), "$1<hidden>"},
      // A guest key, and the same key as the player is shown it: eight groups of eight.
      {Regex(named("key", value_shaped("[0-9a-f]{64}+"))), "$1<hidden>"},
      {Regex(R"((?i)\b[0-9a-f]{8}(?:-[0-9a-f]{8}){7}\b)"), "<hidden>"},
      // What a sign-in page hands back to its redirect address. A plain number after "code" is a status.
      {Regex(named(fmt::format("{}code", WORD_START), fmt::format(R"((?!{}?-?\d++(?![\w.-])){})", QUOTE, VALUE))),
       "$1<hidden>"},
  };
  return rules;
}

}  // namespace orvel
