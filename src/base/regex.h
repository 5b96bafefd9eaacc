// Regular expressions in PCRE2's syntax. Unlike std::regex, they cope with lines of any length.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

namespace orvel {

// Points into the text that was searched.
struct RegexMatch {
  // Byte offsets of the whole match.
  size_t start;
  size_t end;
  // Group 0 is the whole match. A group that took no part is nothing.
  std::vector<std::optional<std::string_view>> groups;

  // Empty for a group that took no part.
  std::string_view operator[](size_t group) const { return groups.at(group).value_or(""); }
};

// Compile once (`static const Regex pattern(R"((?i)token=(\S+))");`), then use from any thread.
// Text is UTF-8: \w, \d, \s and \b go by Unicode, and invalid bytes match nothing, not even ".". Without (?m), "$" is
// the very end only. A search that backtracks beyond all reason fails, so that it is never taken for "no match".
class Regex {
 public:
  explicit Regex(std::string_view pattern);

  // Anywhere in the text, unless the pattern is anchored.
  bool matches(std::string_view text) const { return find(text).has_value(); }
  std::optional<RegexMatch> find(std::string_view text, size_t from = 0) const;
  std::vector<RegexMatch> find_all(std::string_view text) const;

  // In `replacement`, "$0" to "$9" stand for groups and "$$" for a dollar sign.
  std::string replace_all(std::string_view text, std::string_view replacement) const;
  std::string replace_all(std::string_view text, const std::function<std::string(const RegexMatch&)>& replace) const;
  // The same into `replaced`, whose storage is used again, so that passes over a large text need no more than two
  // buffers. `replaced` must not hold `text`.
  void replace_all(std::string_view text, std::string_view replacement, std::string& replaced) const;

 private:
  // Calls `visit` with each match in turn, from the left; the match is overwritten by the next.
  void for_each_match(std::string_view text, const std::function<void(const RegexMatch&)>& visit) const;

  std::shared_ptr<pcre2_real_code_8> code_;
};

}  // namespace orvel
