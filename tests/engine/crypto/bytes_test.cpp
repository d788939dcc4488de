/*
 * Converts between bytes, hex digits and text; malformed hex is an error.
 */
#include "engine/crypto/bytes.h"

#include <gtest/gtest.h>

#include "engine/crypto/crypto_error.h"

namespace engine {
namespace {

TEST(Hex, WritesEitherCaseAndReadsBoth) {
  Bytes bytes = {0x00, 0x7f, 0xab, 0xff};
  EXPECT_EQ(ToHex(bytes), "007fabff");
  EXPECT_EQ(ToHex(bytes, HexCase::Upper), "007FABFF");
  EXPECT_EQ(FromHex("007fABff"), bytes);
  EXPECT_TRUE(FromHex("").empty());
}

TEST(Hex, RejectsAnOddCountOrANonDigit) {
  // "abc" fails by its odd count, the others by a character: no prefix, sign or space is skipped,
  // as a number parser might do.
  for (const char* text : {"abc", "0g", "0 ", "-1"}) EXPECT_THROW(FromHex(text), CryptoError) << text;
}

TEST(Bytes, KeepTextBytesAsTheyAre) {
  std::string text = "caf\xc3\xa9\0x";
  EXPECT_EQ(TextOf(BytesOf(text)), text);
  EXPECT_EQ(BytesOf("\xc3\xa9"), (Bytes{0xc3, 0xa9}));
}

}  // namespace
}  // namespace engine
