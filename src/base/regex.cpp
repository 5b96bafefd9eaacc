/*
 * Compiles patterns with PCRE2 and runs them over views of the caller's text. `find` makes one
 * search; `find_all` and the replacing forms go through `for_each_match`, which reuses a single
 * Search and RegexMatch for the pass and picks where the next search begins. Matches hold views
 * into the text, so it must outlive them. An invalid pattern or a failed search throws Error.
 */
#include "base/regex.h"

// Must stand before the include: it makes `pcre2_code` the 8-bit `pcre2_real_code_8` that the
// header declares.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>

#include "base/error.h"
#include "base/text.h"

namespace orvel {
namespace {

// Without PCRE2_DOLLAR_ENDONLY "$" would also match before a final line break, and without
// PCRE2_MATCH_INVALID_UTF a text with broken UTF-8 would fail the search.
constexpr uint32_t OPTIONS = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_DOLLAR_ENDONLY;

PCRE2_SPTR code_units(std::string_view text) {
  // An empty view may hold a null pointer, which PCRE2 may refuse even with a length of 0.
  return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string error_text(int code) {
  std::array<PCRE2_UCHAR, 256> message{};
  pcre2_get_error_message(code, message.data(), message.size());
  return reinterpret_cast<const char*>(message.data());
}

size_t after_character(std::string_view text, size_t at) {
  const auto is_continuation = [](char byte) { return (byte & 0xc0) == 0x80; };
  do {
    ++at;
  } while (at < text.size() && is_continuation(text[at]));
  return at;
}

void append_expanded(std::string& expanded, std::string_view replacement, const RegexMatch& match) {
  for (size_t at = 0; at < replacement.size(); ++at) {
    // A "$" at the end, or before some other character, is copied as it is. In "$$1" the first two
    // give one "$" and are both passed, so the "1" stays plain text. A group number that the
    // pattern lacks throws from `groups.at`.
    const char named = replacement[at] == '$' && at + 1 < replacement.size() ? replacement[at + 1] : '\0';
    if (is_ascii_digit(named)) {
      expanded += match[named - '0'];
    } else {
      expanded += replacement[at];
    }
    if (is_ascii_digit(named) || named == '$') ++at;
  }
}

// One set of match data for every search of a pass.
class Search {
 public:
  explicit Search(const pcre2_code* code)
      : code_(code), data_(pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free) {
    if (!data_) throw Error("out of memory for a search");
  }

  // Fills `match` with the next match at or after `from`, or answers false.
  bool next(std::string_view text, size_t from, RegexMatch& match) {
    if (from > text.size()) return false;
    auto result = search(text, from, 0);
    // The machine code backtracks on a small stack; the interpreter uses the heap.
    if (result == PCRE2_ERROR_JIT_STACKLIMIT) result = search(text, from, PCRE2_NO_JIT);
    if (result == PCRE2_ERROR_NOMATCH) return false;
    if (result < 0) throw Error("the search failed: {}", error_text(result));

    const auto* const bounds = pcre2_get_ovector_pointer(data_.get());
    match.start = bounds[0];
    match.end = bounds[1];
    // The result is one more than the highest group that matched, so later groups keep the nothing
    // assigned here. For (a)|(b) there are 3 entries: on "a" the result is 2; on "b" it is 3, with
    // group 1 unset.
    match.groups.assign(pcre2_get_ovector_count(data_.get()), std::nullopt);
    for (int group = 0; group < result; ++group) {
      const auto start = bounds[2 * group];
      if (start != PCRE2_UNSET) match.groups[group] = text.substr(start, bounds[2 * group + 1] - start);
    }
    return true;
  }

 private:
  int search(std::string_view text, size_t from, uint32_t options) {
    return pcre2_match(code_, code_units(text), text.size(), from, options, data_.get(), nullptr);
  }

  const pcre2_code* code_;
  std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data_;
};

}  // namespace

Regex::Regex(std::string_view pattern) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  code_.reset(pcre2_compile(code_units(pattern), pattern.size(), OPTIONS, &error, &offset, nullptr), pcre2_code_free);
  if (!code_) throw Error("invalid pattern at {}: {}", offset, error_text(error));
  // Where machine code cannot be made, the interpreter serves.
  pcre2_jit_compile(code_.get(), PCRE2_JIT_COMPLETE);
}

std::optional<RegexMatch> Regex::find(std::string_view text, size_t from) const {
  Search search(code_.get());
  RegexMatch match;
  if (!search.next(text, from, match)) return std::nullopt;
  return match;
}

void Regex::for_each_match(std::string_view text, const std::function<void(const RegexMatch&)>& visit) const {
  Search search(code_.get());
  RegexMatch match;
  size_t from = 0;
  while (search.next(text, from, match)) {
    // An empty match must move on by a character or it would be found for ever: x* on "ab" matches
    // at 0, 1 and 2, and then 3 lies past the end and stops the loop.
    from = match.end > match.start ? match.end : after_character(text, match.end);
    visit(match);
  }
}

std::vector<RegexMatch> Regex::find_all(std::string_view text) const {
  std::vector<RegexMatch> all;
  for_each_match(text, [&](const RegexMatch& match) { all.push_back(match); });
  return all;
}

std::string Regex::replace_all(std::string_view text, std::string_view replacement) const {
  std::string replaced;
  replace_all(text, replacement, replaced);
  return replaced;
}

void Regex::replace_all(std::string_view text, std::string_view replacement, std::string& replaced) const {
  replaced.clear();
  size_t copied = 0;
  for_each_match(text, [&](const RegexMatch& match) {
    replaced.append(text.substr(copied, match.start - copied));
    append_expanded(replaced, replacement, match);
    copied = match.end;
  });
  // What follows the last match, or the whole text when there was none.
  replaced.append(text.substr(copied));
}

std::string Regex::replace_all(std::string_view text,
                               const std::function<std::string(const RegexMatch&)>& replace) const {
  std::string replaced;
  size_t copied = 0;
  for_each_match(text, [&](const RegexMatch& match) {
    // The answer goes in as it is; "$" has no meaning here.
    replaced.append(text.substr(copied, match.start - copied)).append(replace(match));
    copied = match.end;
  });
  replaced.append(text.substr(copied));
  return replaced;
}

}  // namespace orvel
