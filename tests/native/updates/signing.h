// A throw-away key of the real `minisign` tool.
#pragma once

#include "base/encoding.h"
#include "platform/process.h"
#include "support/test_app.h"

namespace orvel {

// Each signer has its own folder and key pair, so two of them are strangers to each other. The
// tool must be installed, or the constructor fails.
class Signer {
 public:
  // `-W` makes a key without a password, so the tool does not stop to ask for one.
  Signer() { run({"-G", "-W", "-p", "public"}); }

  std::string public_key() const { return base64_encode(read_file(folder_ / "public")); }

  // Answers the signature's file.
  std::string sign(std::string_view content, bool prehashed = true) const {
    put_file(folder_ / "content", content);
    // `-Sl` asks for the older form, which signs the content without hashing it first. The tool
    // writes its result beside the content.
    run({prehashed ? "-S" : "-Sl", "-m", "content", "-t", "release one"});
    return read_file(folder_ / "content.minisig");
  }

 private:
  void run(std::vector<std::string> arguments) const {
    arguments.insert(arguments.end(), {"-s", "secret"});
    const auto result = run_process({.program = "minisign", .arguments = arguments, .folder = folder_.path()});
    if (result.exit_code != 0) throw Error(result.errors);
  }

  TempDir folder_;
};

}  // namespace orvel
