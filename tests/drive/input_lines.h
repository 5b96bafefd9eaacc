// The standard input, a line at a time and each line in pieces, so that a line which carries whole files is never
// held beside the call it becomes.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvel {

class InputLines {
 public:
  // Skips empty lines; false once the input has ended.
  bool next_line();
  // The next piece of the current line, or nothing at its end.
  std::optional<std::string_view> piece();
  // Passes what is left of the current line.
  void skip_rest();

 private:
  bool fill();

  std::array<char, 1 << 16> buffer_{};
  size_t start_ = 0;
  size_t end_ = 0;
  bool in_line_ = false;
};

}  // namespace orvel
