/*
 * Checks which font of a family draws a piece of text, how an emoji sequence is shaped, and what
 * happens to a font file that cannot be read. The first two tests lay text out with the shared
 * test family and look at the fonts of the placed glyphs; the last loads a family of its own.
 */
#include "engine/text/font_family.h"

#include <gtest/gtest.h>

#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "logged_errors.h"
#include "text_fonts.h"

namespace engine {
namespace {

// Needs text that yields at least one glyph, and looks at the first one only. The file name is
// what follows the last slash; without a slash, rfind gives npos, npos + 1 wraps to 0 and the
// whole path is returned.
std::string FontFileOfFirstGlyph(std::string_view text) {
  TextLayout layout(text_testing::GameFamily());
  layout.SetText(text);
  const std::string& path = layout.Glyphs().front().font->Path();
  return path.substr(path.rfind('/') + 1);
}

TEST(FontFamily, FallsBackPerCodePointAndTakesColourEmojiWhereAsked) {
  struct Case {
    const char* text;
    const char* font;
  };
  const Case cases[] = {
      {"A", "LeagueSpartan-ExtraBold.otf"},
      {"\u0416", "DejaVuSans-Bold.ttf"},               // Cyrillic, which the display face lacks
      {"\U0001F600", "NotoColorEmoji.ttf"},            // emoji by default
      {"\u2764", "DejaVuSans-Bold.ttf"},               // a heart is text by default...
      {"\u2764\uFE0F", "NotoColorEmoji.ttf"},          // ...and a picture when asked
      {"1\uFE0F\u20E3", "NotoColorEmoji.ttf"},         // a keycap sequence, digit included
      {"\U0001F44D\U0001F3FD", "NotoColorEmoji.ttf"},  // with a skin tone
      {"\U0001F1EB\U0001F1F7", "NotoColorEmoji.ttf"},  // a flag
  };
  for (const Case& c : cases) EXPECT_EQ(FontFileOfFirstGlyph(c.text), c.font) << c.text;
}

TEST(FontFamily, ShapesAnEmojiSequenceAsOneGlyphInTheColourFont) {
  TextLayout layout(text_testing::GameFamily());
  // \U takes exactly eight digits, so the final b is a letter of its own.
  layout.SetText("a\U0001F468\u200D\U0001F469\u200D\U0001F467b");  // a family, joined by zero-width joiners
  ASSERT_EQ(layout.Glyphs().size(), 3u);
  const PlacedGlyph& emoji = layout.Glyphs()[1];
  EXPECT_TRUE(emoji.font->IsColor());
  EXPECT_EQ(emoji.cluster, 1);
  // Clusters count code points, not bytes: the five code points after the a are 1 to 5, so the end
  // is 6. In UTF-8 bytes it would be 19.
  EXPECT_EQ(emoji.clusterEnd, 6);
  EXPECT_FALSE(layout.Glyphs()[2].font->IsColor());
}

TEST(FontFamily, LeavesOutAFontThatCannotBeReadAndSaysSo) {
  FontLibrary library;
  testing_support::ExpectLoggedError("/nowhere/missing.otf");
  const std::string paths[] = {"/nowhere/missing.otf", DefaultFontChain(FontWeight::Bold)[1]};
  const FontFamily family = FontFamily::Load(library, paths);
  ASSERT_EQ(family.Fonts().size(), 1u);
  // The font that could be read moves up to be the primary one.
  EXPECT_EQ(family.Primary().Path(), paths[1]);
  // Loading the same path again gives the same object, so the family points at fonts the library
  // holds.
  EXPECT_EQ(library.Load(paths[1]), &family.Primary());
}

}  // namespace
}  // namespace engine
