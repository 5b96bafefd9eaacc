/*
 * Checks a file against a minisign signature and public key. `verify` parses both texts, compares
 * their key ids and then checks two Ed25519 signatures: one over the content or its digest, the
 * other over the first signature joined with the trusted comment. The readers return nothing for
 * malformed input, which `verify` turns into an error.
 */
#include "updates/minisign.h"

#include <functional>

#include "base/digest.h"
#include "base/encoding.h"
#include "base/error.h"
#include "base/signature.h"
#include "base/text.h"
#include "base/unicode.h"
#include "io/files.h"

namespace orvel {
namespace {

// A key, and a signature of the content itself.
constexpr std::string_view PLAIN = "Ed";
// A signature of the content's BLAKE2b digest.
constexpr std::string_view PREHASHED = "ED";
constexpr size_t KEY_ID_SIZE = 8;
constexpr std::string_view TRUSTED_COMMENT_PREFIX = "trusted comment: ";

// The second line of both files; the first is a comment that nobody vouches for.
struct KeyedValue {
  std::string algorithm;
  std::string key_id;
  // The raw bytes of the key or of the signature, depending on the file.
  std::string value;
};

struct Signature : KeyedValue {
  // Kept without its prefix, because only the text after `trusted comment: ` is signed.
  std::string trusted_comment;
  // Over the signature and the trusted comment.
  std::string comment_signature;
};

std::vector<std::string> lines_of(std::string_view encoded_file) {
  // Input that is not base64 becomes an empty file, which has too few lines for either reader.
  const auto file = base64_decode(trim(encoded_file)).value_or("");
  const auto lines = split_lines(file);
  return {lines.begin(), lines.end()};
}

std::optional<KeyedValue> read_keyed_value(std::string_view line, size_t value_size) {
  const auto bytes = base64_decode(line);
  // The exact size keeps the cuts below in range: 2 + 8 + 32 = 42 bytes for a key, 2 + 8 + 64 = 74
  // for a signature.
  if (!bytes || bytes->size() != PLAIN.size() + KEY_ID_SIZE + value_size) return std::nullopt;
  return KeyedValue{.algorithm = bytes->substr(0, PLAIN.size()),
                    .key_id = bytes->substr(PLAIN.size(), KEY_ID_SIZE),
                    .value = bytes->substr(PLAIN.size() + KEY_ID_SIZE)};
}

std::optional<KeyedValue> read_key(std::string_view encoded_file) {
  const auto lines = lines_of(encoded_file);
  if (lines.size() < 2) return std::nullopt;
  const auto key = read_keyed_value(lines[1], ED25519_KEY_SIZE);
  // A key carries `Ed` even when its signatures are of the prehashed form, so `ED` is refused
  // here.
  return key && key->algorithm == PLAIN ? key : std::nullopt;
}

std::optional<Signature> read_signature(std::string_view encoded_file) {
  const auto lines = lines_of(encoded_file);
  // The four lines are a comment, the signature, the trusted comment and the signature over that
  // comment.
  if (lines.size() < 4) return std::nullopt;
  const auto signature = read_keyed_value(lines[1], ED25519_SIGNATURE_SIZE);
  const auto comment = strip_prefix(lines[2], TRUSTED_COMMENT_PREFIX);
  const auto comment_signature = base64_decode(lines[3]);
  if (!signature || !comment || !comment_signature) return std::nullopt;
  // `verify` treats whatever is not prehashed as plain, so an unknown algorithm has to be stopped
  // here.
  if (signature->algorithm != PLAIN && signature->algorithm != PREHASHED) return std::nullopt;
  return Signature{*signature, std::string(*comment), *comment_signature};
}

// What a signature of either form signs: the content itself, or its BLAKE2b digest.
using SignedMessage = std::function<std::string(bool prehashed)>;

// The message is a callback because only the parsed signature tells whether the content or its
// digest is needed.
void verify(const SignedMessage& message, std::string_view signature_file, std::string_view public_key) {
  const auto key = read_key(public_key);
  if (!key) throw Error("This build's update verification key is not valid.");
  const auto signature = read_signature(signature_file);
  if (!signature) throw Error("The update's signature cannot be read.");
  // Neither signature covers the key id. It only gives a clearer error for a different key; the
  // checks below decide.
  if (signature->key_id != key->key_id) throw Error("The update was signed with an unknown key.");

  // Only the 64 signature bytes go before the comment, without the algorithm and key id that
  // precede them in the file.
  const auto comment = signature->value + signature->trusted_comment;
  // Both have to hold. The second ties the trusted comment to this very signature, so a comment
  // taken from another file's signature fails.
  if (!is_ed25519_signature(signature->value, message(signature->algorithm == PREHASHED), key->value) ||
      !is_ed25519_signature(signature->comment_signature, comment, key->value)) {
    throw Error("The update does not match its signature.");
  }
}

std::string file_digest(const Path& path) {
  // The signature covers the 64 raw digest bytes, not their 128 hex digits.
  return hex_decode(file_digest_hex(Algorithm::blake2b512, path)).value_or("");
}

}  // namespace

void verify_minisign_file(const Path& path, std::string_view signature_file, std::string_view public_key) {
  // The older form signs the content itself, which Ed25519 can check only whole.
  const auto message = [&](bool prehashed) { return prehashed ? file_digest(path) : read_file(path); };
  verify(message, signature_file, public_key);
}

}  // namespace orvel
