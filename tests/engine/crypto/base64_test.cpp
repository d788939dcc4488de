/*
 * Checks base64 in both directions with the standard alphabet and padding, and that malformed text
 * is refused.
 */
#include "engine/crypto/base64.h"

#include <gtest/gtest.h>

#include "engine/crypto/crypto_error.h"

namespace engine {
namespace {

TEST(Base64, EncodesAndDecodesThePublishedVectors) {
  struct Case {
    const char* plain;
    const char* encoded;
  };
  // A last group of one byte gives two characters and "==", one of two bytes gives three and "=".
  for (Case c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"}, Case{"foob", "Zm9vYg=="},
                 Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}, Case{"UserData", "VXNlckRhdGE="}}) {
    EXPECT_EQ(EncodeBase64(BytesOf(c.plain)), c.encoded) << c.plain;
    EXPECT_EQ(TextOf(DecodeBase64(c.encoded)), c.plain) << c.encoded;
  }
}

TEST(Base64, RoundTripsEveryByteValueWithTheStandardAlphabet) {
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  std::string text = EncodeBase64(all);
  // These two characters set the standard alphabet apart from the URL-safe one.
  EXPECT_NE(text.find('+'), std::string::npos);
  EXPECT_NE(text.find('/'), std::string::npos);
  EXPECT_EQ(DecodeBase64(text), all);
}

TEST(Base64, RejectsMalformedText) {
  // Whitespace is refused too, even a final line break, so callers have to strip it first.
  for (const char* text : {"Zg=", "Zg", "Zm9v!A==", "Zg==Zg==", "Z===", "=Zm9", "Zm-_", "Zm9v\n", "Zm 9v", "Zm8=="}) {
    EXPECT_THROW(DecodeBase64(text), CryptoError) << text;
  }
}

}  // namespace
}  // namespace engine
