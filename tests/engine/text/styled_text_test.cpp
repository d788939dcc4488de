/*
 * Checks how markup becomes styled text: code points without the tags, lists of colours and links,
 * and one entry per code point in colorOf and linkOf that points into those lists, with -1 for
 * none. Parsing is tested on nested, malformed and unclosed tags, then a round trip writes the
 * styled text out and parses it again. The last test takes the plain route, where tags stay text.
 */
#include "engine/text/styled_text.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace engine {
namespace {

TEST(StyledText, ColourSpansNestAndLinksCoverTheirCodePoints) {
  const StyledText styled =
      ParseMarkup("a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e <link=shop>caf\u00E9</link>!");
  EXPECT_EQ(styled.codePoints, U"abcde caf\u00E9!");
  ASSERT_EQ(styled.colors.size(), 2u);
  EXPECT_EQ(styled.colors[0], glm::vec4(1, 0, 0, 1));
  EXPECT_NEAR(styled.colors[1].a, 128.f / 255.f, 1e-6);
  // Entries count the code points left once the tags are gone. The 'c' lies in both spans and
  // takes the inner colour 1; the 'd' falls back to 0 when the inner tag closes.
  EXPECT_EQ(styled.colorOf, (std::vector<int>{-1, 0, 1, 0, -1, -1, -1, -1, -1, -1, -1}));
  ASSERT_EQ(styled.links.size(), 1u);
  EXPECT_EQ(styled.links[0].id, "shop");
  EXPECT_EQ(styled.links[0].begin, 6);
  // The end is exclusive: the link covers 6 to 9 and the '!' at 10 is outside. The é counts once,
  // though UTF-8 stores it in two bytes.
  EXPECT_EQ(styled.links[0].end, 10);
  EXPECT_EQ(styled.linkOf[9], 0);
  EXPECT_EQ(styled.linkOf[10], -1);
}

TEST(StyledText, ShowsWhatIsNotMarkupAsWritten) {
  const char* literal[] = {"1 < 2 > 0", "<b>bold</b>", "<color=red>x", "<color=#12345>x",       "</color>x",
                           "</link>x",  "<link=>x",    "a <",          "<color=#FF0000\u00E9>x"};
  // In the last literal the é is two bytes, so the colour value is eight bytes long without being
  // eight hex digits.
  for (const char* text : literal) EXPECT_EQ(ParseMarkup(text).codePoints, DecodeUtf8(text)) << text;
}

TEST(StyledText, UnclosedSpansRunToTheEndAndANewLinkClosesTheOpenOne) {
  const StyledText styled = ParseMarkup("<link=a>x<link=b>y<color=#00000000>z");
  ASSERT_EQ(styled.links.size(), 2u);
  EXPECT_EQ(styled.links[0].end, 1);
  EXPECT_EQ(styled.links[1].begin, 1);
  EXPECT_EQ(styled.links[1].end, 3);
  // A fully transparent colour is still a span with its own entry, not the same as no colour.
  EXPECT_EQ(styled.colorOf[2], 0);
}

TEST(StyledText, WrittenMarkupReadsBackAsTheSameStyledText) {
  for (const char* text : {"plain",
                           "Read the <link=https://x.org/a><color=#1d4fa8>rules</color></link> or <color=#ff000080>é "
                           "<color=#00ff00>x</color></color>",
                           "<link=a>x<link=b>y</link>z<color=#000000>"}) {
    const StyledText styled = ParseMarkup(text);
    const StyledText again = ParseMarkup(WriteMarkup(styled));
    EXPECT_EQ(again.codePoints, styled.codePoints) << text;
    EXPECT_EQ(again.linkOf, styled.linkOf) << text;
    ASSERT_EQ(again.links.size(), styled.links.size()) << text;
    for (std::size_t i = 0; i < styled.codePoints.size(); ++i) {
      // The numbering of colours may change in the rewrite, so the colours behind the numbers are
      // compared. A span that covers no code point, like the last one above, may vanish unnoticed.
      const int a = styled.colorOf[i];
      const int b = again.colorOf[i];
      ASSERT_EQ(a < 0, b < 0) << text << " at " << i;
      if (a >= 0) EXPECT_EQ(again.colors[static_cast<std::size_t>(b)], styled.colors[static_cast<std::size_t>(a)]);
    }
  }
}

TEST(StyledText, PlainTextKeepsTagsAsText) {
  const StyledText styled = PlainText("<link=a>x</link>");
  EXPECT_EQ(styled.codePoints, U"<link=a>x</link>");
  EXPECT_TRUE(styled.links.empty());
}

}  // namespace
}  // namespace engine
