#include "base/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>

#include "base/error.h"
#include "base/text.h"

namespace orvel {
namespace {

constexpr uint32_t OPTIONS = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_DOLLAR_ENDONLY;

PCRE2_SPTR code_units(std::string_view text) {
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

std::string expand(std::string_view replacement, const RegexMatch& match) {
  std::string expanded;
  for (size_t at = 0; at < replacement.size(); ++at) {
    const char named = replacement[at] == '$' && at + 1 < replacement.size() ? replacement[at + 1] : '\0';
    if (is_ascii_digit(named)) {
      expanded += match[named - '0'];
    } else {
      expanded += replacement[at];
    }
    if (is_ascii_digit(named) || named == '$') ++at;
  }
  return expanded;
}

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
  if (from > text.size()) return std::nullopt;
  const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
      pcre2_match_data_create_from_pattern(code_.get(), nullptr), pcre2_match_data_free);
  const auto search = [&](uint32_t options) {
    return pcre2_match(code_.get(), code_units(text), text.size(), from, options, data.get(), nullptr);
  };
  auto result = search(0);
  // The machine code backtracks on a small stack; the interpreter uses the heap.
  if (result == PCRE2_ERROR_JIT_STACKLIMIT) result = search(PCRE2_NO_JIT);
  if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
  if (result < 0) throw Error("the search failed: {}", error_text(result));

  const auto* const bounds = pcre2_get_ovector_pointer(data.get());
  RegexMatch match{.start = bounds[0], .end = bounds[1]};
  match.groups.resize(pcre2_get_ovector_count(data.get()));
  for (int group = 0; group < result; ++group) {
    const auto start = bounds[2 * group];
    if (start != PCRE2_UNSET) match.groups[group] = text.substr(start, bounds[2 * group + 1] - start);
  }
  return match;
}

std::vector<RegexMatch> Regex::find_all(std::string_view text) const {
  std::vector<RegexMatch> all;
  size_t from = 0;
  while (auto match = find(text, from)) {
    from = match->end > match->start ? match->end : after_character(text, match->end);
    all.push_back(*std::move(match));
  }
  return all;
}

std::string Regex::replace_all(std::string_view text, std::string_view replacement) const {
  return replace_all(text, [&](const RegexMatch& match) { return expand(replacement, match); });
}

std::string Regex::replace_all(std::string_view text,
                               const std::function<std::string(const RegexMatch&)>& replace) const {
  std::string replaced;
  size_t copied = 0;
  for (const auto& match : find_all(text)) {
    replaced.append(text.substr(copied, match.start - copied)).append(replace(match));
    copied = match.end;
  }
  replaced.append(text.substr(copied));
  return replaced;
}

}  // namespace orvel
