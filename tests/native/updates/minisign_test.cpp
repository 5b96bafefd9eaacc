/*
 * Checks signature verification against signatures that the real `minisign` tool makes. One test
 * runs the same cases through both ways of reading the content, so that they cannot drift apart;
 * the other mixes two signers to tell an unknown key from a wrong signature.
 */
#include "updates/minisign.h"

#include "base/text.h"
#include "support/minisign_content.h"
#include "updates/signing.h"

namespace orvel {
namespace {

constexpr auto MISMATCH = "The update does not match its signature.";

void verify_in_memory(std::string_view content, std::string_view signature, std::string_view key) {
  verify_minisign(content, signature, key);
}

void verify_from_file(std::string_view content, std::string_view signature, std::string_view key) {
  const TempDir folder;
  put_file(folder / "package", content);
  verify_minisign_file(folder / "package", signature, key);
}

TEST(Minisign, BothFormsVouchForTheContentAndTheTrustedCommentInMemoryAndInAFile) {
  const Signer signer;
  for (const auto read : {&verify_in_memory, &verify_from_file}) {
    const auto verify = [&](std::string_view content, std::string_view signature) {
      // The signature and the public key are both passed as base64 of the whole file's text, not
      // of the key or signature line alone.
      read(content, base64_encode(signature), signer.public_key());
    };
    for (const bool prehashed : {true, false}) {
      const auto signature = signer.sign("package", prehashed);
      // The second line holds the signature, and its first two bytes name the form: `ED` for a
      // hashed package, `Ed` for the content itself.
      EXPECT_THAT(*base64_decode(split_lines(signature)[1]), testing::StartsWith(prehashed ? "ED" : "Ed"));
      EXPECT_NO_THROW(verify("package", signature));
      EXPECT_NO_THROW(verify("package", replace_all(signature, "\n", "\r\n")));
      EXPECT_FAILS(verify("packagd", signature), MISMATCH);
      // The content still matches here; only the trusted comment, which has a signature of its
      // own, was changed.
      EXPECT_FAILS(verify("package", replace_all(signature, "release one", "release two")), MISMATCH);
      // Cuts the file off before the trusted comment, leaving just its first two lines.
      EXPECT_FAILS(verify("package", signature.substr(0, signature.find("\ntrusted"))),
                   "The update's signature cannot be read.");
    }
  }
}

TEST(Minisign, AForeignKeyFailsEvenUnderTheRightId) {
  const Signer ours, theirs;
  const auto foreign = theirs.sign("package");
  EXPECT_FAILS(verify_minisign("package", base64_encode(foreign), ours.public_key()),
               "The update was signed with an unknown key.");
  EXPECT_FAILS(verify_minisign("package", base64_encode(foreign), "a2V5"),
               "This build's update verification key is not valid.");

  // Two bytes of algorithm and eight of key id.
  constexpr size_t ALGORITHM_AND_ID = 10;
  const auto own = ours.sign("package");
  const auto foreign_line = split_lines(foreign)[1];
  // Our id in front of their signature: the key lookup now succeeds, so the refusal has to come
  // from the signature check itself.
  const auto disguised = base64_decode(split_lines(own)[1])->substr(0, ALGORITHM_AND_ID) +
                         base64_decode(foreign_line)->substr(ALGORITHM_AND_ID);
  const auto forged = replace_all(foreign, foreign_line, base64_encode(disguised));
  EXPECT_FAILS(verify_minisign("package", base64_encode(forged), ours.public_key()), MISMATCH);
}

}  // namespace
}  // namespace orvel
