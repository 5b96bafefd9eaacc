#include "base/encoding.h"
#include "base/unicode.h"
#include "support/test_app.h"

namespace orvel {
namespace {

TEST(Unicode, NeverCutsACharacter) {
  EXPECT_EQ(take_chars("aé😀b", 3), "aé😀");
  EXPECT_EQ(take_last_bytes("é😀b", 4), "b");
  EXPECT_EQ(trim("\u00A0 a à\u2003\n"), "a à");
  EXPECT_EQ(utf8_lossy("a\xE2\x82z\xED"), "a\uFFFDz\uFFFD");
}

TEST(Base64, RoundTripsAndRefusesSloppyText) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xFE", "+//+"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64_encode(bytes), text);
    EXPECT_EQ(base64_decode(text), bytes);
  }
  for (const auto* text : {"Zg", "Zh==", "Z===", "Zg==Zg==", "Zm 8", "-__-"})
    EXPECT_FALSE(base64_decode(text)) << text;
}

}  // namespace
}  // namespace orvel
