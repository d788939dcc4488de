#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, DecodesOneCodePointPerSequenceAndReplacesMalformedBytes) {
  struct Case {
    std::string text;
    std::u32string expected;
  };
  const Case cases[] = {
      {"h\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"h\u00E9\u20AC\U0001F600"},
      {"\xC3", U"\uFFFD"},              // cut short at the end
      {"\xE2\x82x", U"\uFFFDx"},        // cut short before an ASCII byte, which survives
      {"\xC0\xAF", U"\uFFFD\uFFFD"},    // overlong lead byte
      {"\xED\xA0\x80", U"\uFFFD"},      // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD"},  // past U+10FFFF
      {"\x80z", U"\uFFFDz"},            // a stray continuation byte
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
    EXPECT_EQ(CountCodePoints(c.text), static_cast<int>(c.expected.size())) << c.text;
  }
}

TEST(Utf8, EncodesBackAndFindsByteOffsetsOfCodePoints) {
  const std::string text = "a\xC3\xA9\xF0\x9F\x98\x80z";
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
  EXPECT_EQ(ByteOffsetOfCodePoint(text, 0), 0u);
  EXPECT_EQ(ByteOffsetOfCodePoint(text, 2), 3u);
  EXPECT_EQ(ByteOffsetOfCodePoint(text, 3), 7u);
  EXPECT_EQ(ByteOffsetOfCodePoint(text, 99), text.size());
}

}  // namespace
}  // namespace engine
