/*
 * Tests how account secrets are encrypted, where their key lives and which recovery codes are
 * accepted. The key is stored in protected form in "Local State", and the protection depends on an
 * entry in the keyring, so encryption needs both to be intact. `ensure_account_key` has to come
 * before the first encryption. A damaged key is reported and left in place, because a new one
 * could not open the secrets already stored.
 */
#include "accounts/secrets.h"

#include "account_fixture.h"
#include "accounts/data_protection.h"
#include "accounts/guest_keys.h"
#include "base/text.h"

namespace orvel {
namespace {

using Secrets = AccountTest;
using testing::StartsWith;

TEST_F(Secrets, EncryptsWithAFreshNonceAndRefusesWhatWasChanged) {
  ensure_account_key(app);
  const auto text = encrypt_account_secret(app, Secret("token"));
  // The same secret encrypted twice must differ, or equal tokens could be told from their stored
  // texts.
  EXPECT_NE(text, encrypt_account_secret(app, Secret("token")));

  const auto payload = *base64_decode(text.substr(4));
  // Swaps the three characters of the version in front of an otherwise unchanged payload. "v10"
  // rebuilds the original text, which proves the helper itself before it is used for the others.
  const auto tagged = [&](const char* version) { return "enc:" + base64_encode(version + payload.substr(3)); };
  EXPECT_EQ(tagged("v10"), text);
  EXPECT_EQ(decrypt_account_secret(app, tagged("v11")).reveal(), "token");

  auto flipped = payload;
  // Byte 16 lies behind the three-byte version, so the change is met by authentication and not by
  // the version check.
  flipped[16] ^= 1;
  const std::pair<std::string, std::string> refused[] = {
      {tagged("v12"), "This Electron account-secret version is not supported yet."},
      {"enc:" + base64_encode(flipped), "The system could not authenticate the stored account secret."},
      {"enc:" + base64_encode(payload.substr(0, 30)), "The encrypted account secret is incomplete."},
      {"enc:*", "Could not decode the account secret: invalid base64"},
      {"ENC:" + text.substr(4), "Unsupported account secret format."}};
  for (const auto& refusal : refused)
    EXPECT_FAILS(decrypt_account_secret(app, refusal.first), refusal.second);
}

TEST_F(Secrets, RacingCreatorsEndWithOneKey) {
  std::vector<std::string> texts(8);
  // Each task encrypts right after making sure of the key. Had a later creator replaced that key,
  // the texts written before would no longer decrypt.
  parallel_for(texts.size(), texts.size(), [&](size_t index) {
    ensure_account_key(app);
    texts[index] = encrypt_account_secret(app, Secret("token"));
  });
  for (const auto& text : texts)
    EXPECT_EQ(decrypt_account_secret(app, text).reveal(), "token");
  // Creators that lost the race must not leave files of their own behind either.
  EXPECT_THAT(list_names(shared_data_dir(app)), testing::ElementsAre("Local State"));
}

TEST_F(Secrets, AKeyFileThatCannotBeReadIsNeverReplaced) {
  const auto holding = [](const std::string& bytes) {
    return json_text(Json{{"os_crypt", {{"encrypted_key", base64_encode(bytes)}}}});
  };
  // Each row gets one step further or fails in another way: no JSON, no key, no "DPAPI" mark, a
  // key that is unprotected correctly but is too short, and bytes that cannot be unprotected.
  const std::pair<std::string, std::string> cases[] = {
      {"{", "Could not parse Electron's Local State: "},
      {"{}", "Electron's Local State has no encrypted account key."},
      {holding("other"), "Electron's account key does not use the supported DPAPI format."},
      {holding("DPAPI" + dpapi_protect(app, "short")), "Electron's decrypted account key has an invalid length."},
      {holding("DPAPIof another machine"), "The system keyring could not decrypt Electron's account key: "}};
  for (const auto& [content, sentence] : cases) {
    put_file(key_file(), content);
    EXPECT_FAILS(ensure_account_key(app), StartsWith(sentence));
    EXPECT_EQ(read_file(key_file()), content);
  }
}

TEST_F(Secrets, ADamagedKeyInTheKeyringIsNeitherReplacedNorUsed) {
  constexpr auto ENTRY = "data-protection-key";
  const auto damaged = testing::EndsWith("the launcher's key in the keyring is damaged");
  ensure_account_key(app);
  const auto key_text = read_file(key_file());
  // An empty entry is damaged, not missing, so it must not lead to a new key. "abcd" is valid hex
  // but only two bytes long.
  for (const auto* text : {"", "not hex", "abcd"}) {
    desktop.keyring.store(ENTRY, Secret(text));
    EXPECT_FAILS(encrypt_account_secret(app, Secret("token")), damaged);
    EXPECT_EQ(read_file(key_file()), key_text);

    // A missing key file would normally be created anew. With a damaged keyring entry it must not
    // be, and the entry must keep its text.
    remove_entry(key_file());
    EXPECT_FAILS(ensure_account_key(app), damaged);
    EXPECT_FALSE(path_exists(key_file()));
    EXPECT_EQ(desktop.keyring.load(ENTRY)->reveal(), text);
    put_file(key_file(), key_text);
  }
}

TEST(RecoveryCode, AcceptsAnySpacingOfExactly64Digits) {
  const std::string half(32, 'a');
  // Spaces, tabs, line ends and hyphens are dropped and letters become lower case, which leaves 32
  // + 32 = 64 digits.
  EXPECT_EQ(normalize_recovery_code(" " + ascii_upper(half) + "-\t" + half + "\r\n").reveal(), half + half);
  // Besides wrong counts and a "g", a vertical tab is refused as a separator. The last code has
  // exactly 64 digits but 32 + 193 + 32 = 257 characters, so its length alone is too much.
  for (const auto& code : {std::string(), half + half + "a", half + half.substr(1) + "g", half + "\v" + half,
                           half + std::string(193, '-') + half}) {
    EXPECT_FAILS(normalize_recovery_code(code), "The recovery code must contain 64 hexadecimal characters.");
  }
}

}  // namespace
}  // namespace orvel
