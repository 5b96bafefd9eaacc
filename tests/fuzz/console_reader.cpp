// The game's standard output, read as its log file shows it: in one piece or in many, the lines are the same.
#include "logs/console_reader.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_input.h"

namespace {

std::vector<std::string> lines_of(std::string_view output, size_t piece) {
  std::vector<std::string> lines;
  const auto take = [&](const orvel::ConsoleLine& line) { lines.emplace_back(line.text); };
  orvel::ConsoleReader reader;
  for (size_t at = 0; at < output.size(); at += piece)
    reader.read(output.substr(at, piece), take);
  reader.finish(take);
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto [output, pieces] = orvel::fuzz::split_at_nul(orvel::fuzz::text_of(data, size));
  if (lines_of(output, output.size() + 1) != lines_of(output, pieces.size() + 1)) std::abort();
  return 0;
}
