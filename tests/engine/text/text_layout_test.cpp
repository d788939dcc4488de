/*
 * Checks how text is broken into lines, placed in a box and measured. Each test gives a TextLayout
 * its text, calls Arrange with a box and a size, and then reads back lines, glyphs and bounds; a
 * later Arrange on the same layout replaces the result without setting the text again. Lines and
 * glyphs are tied by index ranges with exclusive ends, and y grows upwards from the bottom of the
 * box. Expected widths are measured with the same font family, so the tests hold no pixel widths
 * of particular words.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "text_fonts.h"

namespace engine {
namespace {

constexpr const char* kPangram = "The quick brown fox jumps over the lazy dog";

// A line's begin and end count code points, not bytes, so the cut is made on the decoded text and
// encoded afterwards. The trailing space of a wrapped line is part of the range, the line feed is
// not.
std::string LineText(const TextLayout& layout, const TextLine& line) {
  const std::u32string& cps = layout.Styled().codePoints;
  return EncodeUtf8(std::u32string_view(cps).substr(line.begin, line.end - line.begin));
}

// Measures on a layout of its own, without a width limit, so that the layout under test keeps its
// arrangement.
float WidthOf(std::string_view text, float size) {
  TextLayout layout(text_testing::GameFamily());
  layout.SetText(text);
  return layout.PreferredSize(size).x;
}

TEST(TextLayout, WrapsAtSpacesIntoTheFewestLinesThatFit) {
  TextLayout layout(text_testing::GameFamily());
  layout.SetText(kPangram);
  layout.Arrange({.box = {300, 0}, .fontSize = 32});

  ASSERT_GE(layout.LineCount(), 3);
  std::string joined;
  for (const TextLine& line : layout.Lines()) {
    const std::string text = LineText(layout, line);
    // The pointer difference is the line's index. A wrapped line keeps the space it broke at, and
    // the last one ends with the 'g' of "dog".
    EXPECT_EQ(text.back(), layout.LineCount() - 1 == &line - layout.Lines().data() ? 'g' : ' ') << text;
    EXPECT_LE(line.right - line.left, 300.f);
    joined += text;
  }
  // Nothing is lost or doubled at a break: the lines put together are the whole text.
  EXPECT_EQ(joined, kPangram);
  // Greedy: the next line's first word would not have fitted on the line before it.
  for (int i = 0; i + 1 < layout.LineCount(); ++i) {
    const std::string next = LineText(layout, layout.Lines()[i + 1]);
    // The line's text still ends with its space, so adding the next word gives the line as it
    // would have been. With a single word on the next line, find returns npos and substr takes all
    // of it.
    EXPECT_GT(WidthOf(LineText(layout, layout.Lines()[i]) + next.substr(0, next.find(' ')), 32), 300.f);
  }
}

TEST(TextLayout, AlignsEachLineAndTheBlockInTheBox) {
  struct Case {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
  };
  const glm::vec2 box{300, 400};
  for (const Case& c :
       {Case{HorizontalAlign::Left, VerticalAlign::Top}, Case{HorizontalAlign::Center, VerticalAlign::Middle},
        Case{HorizontalAlign::Right, VerticalAlign::Bottom}}) {
    TextLayout layout(text_testing::GameFamily());
    layout.SetText(kPangram);
    layout.Arrange({.box = box, .fontSize = 32, .horizontal = c.horizontal, .vertical = c.vertical});
    SCOPED_TRACE(static_cast<int>(c.horizontal));
    for (const TextLine& line : layout.Lines()) {
      if (c.horizontal == HorizontalAlign::Left) EXPECT_FLOAT_EQ(line.left, 0);
      // Centred means equal margins: a line from 40 to 260 in a box of 300 has 40 on the left and
      // 300 - 260 = 40 on the right.
      if (c.horizontal == HorizontalAlign::Center) EXPECT_NEAR(line.left, box.x - line.right, 1e-3);
      if (c.horizontal == HorizontalAlign::Right) EXPECT_NEAR(line.right, box.x, 1e-3);
      // The line's first glyph starts exactly at its left edge, so the alignment moves the glyphs
      // along with the line's own numbers.
      EXPECT_FLOAT_EQ(layout.Glyphs()[line.glyphBegin].origin.x, line.left);
    }
    const TextRect bounds = layout.Bounds();
    // The top of the box is y = box.y and the bottom is 0, hence the different edges checked for
    // Top and Bottom.
    if (c.vertical == VerticalAlign::Top) EXPECT_FLOAT_EQ(bounds.y1, box.y);
    if (c.vertical == VerticalAlign::Middle) EXPECT_NEAR(bounds.y0, box.y - bounds.y1, 1e-3);
    if (c.vertical == VerticalAlign::Bottom) EXPECT_NEAR(bounds.y0, 0, 1e-3);
  }
}

TEST(TextLayout, SpacesBaselinesByTheLineHeightTimesTheSpacing) {
  const FontMetrics& metrics = text_testing::GameFamily().Primary().Metrics();
  for (float spacing : {1.f, 1.5f}) {
    TextLayout layout(text_testing::GameFamily());
    layout.SetText("one\ntwo\n\nfour");
    layout.Arrange({.box = {500, 0}, .fontSize = 40, .lineSpacing = spacing});
    ASSERT_EQ(layout.LineCount(), 4);
    EXPECT_EQ(LineText(layout, layout.Lines()[2]), "");
    // The metrics are fractions of the font size, and the descender is subtracted because it lies
    // below the baseline as a negative number. With 1.0, -0.3 and no gap, size 40 and spacing 1.5
    // would give 1.3 * 40 * 1.5 = 78.
    const float step = (metrics.ascender - metrics.descender + metrics.lineGap) * 40 * spacing;
    for (int i = 0; i + 1 < 4; ++i) {
      // Baselines fall from line to line. The pairs around the empty third line are included, so
      // an empty line takes a full step too.
      EXPECT_NEAR(layout.Lines()[i].baseline - layout.Lines()[i + 1].baseline, step, 1e-3);
    }
  }
}

TEST(TextLayout, BreaksAWordWiderThanTheBoxBetweenLetters) {
  TextLayout layout(text_testing::GameFamily());
  layout.SetText("Go Supercalifragilistic");
  layout.Arrange({.box = {120, 0}, .fontSize = 32});
  ASSERT_GE(layout.LineCount(), 3);
  // The long word does not start in the room left after "Go "; it begins on a line of its own and
  // is cut from there.
  EXPECT_EQ(LineText(layout, layout.Lines()[0]), "Go ");
  std::string rest;
  for (int i = 1; i < layout.LineCount(); ++i) {
    const TextLine& line = layout.Lines()[i];
    EXPECT_LE(line.right - line.left, 120.f);
    // Each piece must hold at least one letter, otherwise breaking a word in a narrow box would
    // not advance.
    EXPECT_GT(line.end, line.begin);
    rest += LineText(layout, line);
  }
  EXPECT_EQ(rest, "Supercalifragilistic");
}

TEST(TextLayout, OverflowKeepsLinesWholeAndBreaksOnlyAtLineFeeds) {
  TextLayout layout(text_testing::GameFamily());
  layout.SetText(std::string(kPangram) + "\nend");
  // Without wrapping the box still serves for alignment and for Fits, it just no longer breaks
  // lines.
  layout.Arrange({.box = {300, 50}, .fontSize = 32, .horizontal = HorizontalAlign::Center, .wrap = TextWrap::Overflow});
  ASSERT_EQ(layout.LineCount(), 2);
  const TextLine& first = layout.Lines()[0];
  EXPECT_GT(first.right - first.left, 300.f);
  // Centring also holds for a line wider than the box, which then hangs out equally on both sides:
  // a width of 700 would run from -200 to 500.
  EXPECT_NEAR(first.left, 300 - first.right, 1e-3);
  EXPECT_FALSE(layout.Fits());
}

TEST(TextLayout, JustifiedLinesReachBothEdgesButTheLastLineDoesNot) {
  TextLayout layout(text_testing::GameFamily());
  layout.SetText(kPangram);
  layout.Arrange({.box = {300, 0}, .fontSize = 32, .horizontal = HorizontalAlign::Justified});
  ASSERT_GE(layout.LineCount(), 2);
  for (int i = 0; i + 1 < layout.LineCount(); ++i) {
    const TextLine& line = layout.Lines()[i];
    // glyphEnd is exclusive, so glyphEnd - 1 is the space the line broke at and glyphEnd - 2 its
    // last letter. That letter has to touch the right edge; the space does not count.
    const PlacedGlyph& lastInk = layout.Glyphs()[line.glyphEnd - 2];  // before the trailing space
    EXPECT_FLOAT_EQ(line.left, 0);
    EXPECT_NEAR(lastInk.origin.x + lastInk.advance, 300, 0.01);
  }
  const TextLine& last = layout.Lines().back();
  // The last line keeps its natural width, the same as when measured alone.
  EXPECT_NEAR(last.right - last.left, WidthOf(LineText(layout, last), 32), 1e-3);
}

TEST(TextLayout, PreferredSizeIsAWidthInWhichTheTextStaysOnOneLine) {
  TextLayout layout(text_testing::GameFamily());
  layout.SetText("Claim x5");
  const glm::vec2 preferred = layout.PreferredSize(48);
  // The preferred size must be usable as a box unchanged: rounding inside the layout must not push
  // the last word onto a second line.
  layout.Arrange({.box = preferred, .fontSize = 48});
  EXPECT_EQ(layout.LineCount(), 1);
  EXPECT_TRUE(layout.Fits());
  // One unit less no longer holds the line, so the preferred width is not padded by that much.
  layout.Arrange({.box = {preferred.x - 1, preferred.y}, .fontSize = 48});
  EXPECT_EQ(layout.LineCount(), 2);

  // The last argument limits the width. It is the width of the box arranged just before, so the
  // height must equal the bounds of that arrangement.
  const glm::vec2 wrapped = layout.PreferredSize(48, 1, preferred.x - 1);
  EXPECT_LT(wrapped.x, preferred.x);
  EXPECT_FLOAT_EQ(wrapped.y, layout.Bounds().Height());
}

TEST(TextLayout, ShrinkToFitPicksTheLargestSizeThatFits) {
  struct Case {
    glm::vec2 box;
    float expectedAtLeast;
    float expectedAtMost;
  };
  // A roomy box takes the maximum; a tiny one the minimum, flagged as not fitting.
  for (const Case& c : {Case{{260, 120}, 10.5f, 59}, Case{{2000, 500}, 60, 60}, Case{{20, 10}, 10, 10}}) {
    TextLayout layout(text_testing::GameFamily());
    layout.SetText("Level Complete! Claim your reward");
    TextLayoutParams params{.box = c.box, .shrinkToFit = true, .minFontSize = 10, .maxFontSize = 60};
    layout.Arrange(params);
    const float chosen = layout.FontSize();
    EXPECT_GE(chosen, c.expectedAtLeast);
    EXPECT_LE(chosen, c.expectedAtMost);
    // The tiny box ends here: at the minimum size the text still does not fit, so there is no
    // larger size to compare with.
    if (chosen == 10 && c.box.x < 100) {
      EXPECT_FALSE(layout.Fits());
      continue;
    }
    EXPECT_TRUE(layout.Fits());
    if (chosen < 60) {
      // The same box at a fixed size one unit larger must fail, which shows that the chosen size
      // is the largest to within one unit. At the maximum of 60 this proves nothing and is left
      // out.
      layout.Arrange({.box = c.box, .fontSize = chosen + 1});
      EXPECT_FALSE(layout.Fits()) << "size " << chosen + 1 << " fits too";
    }
  }
}

TEST(TextLayout, FindsTheLinkUnderAPoint) {
  TextLayout layout(text_testing::GameFamily());
  layout.SetText("Read the <link=https://example.org/terms>terms</link> and <link=privacy>privacy rules</link>.");
  layout.Arrange({.box = {330, 0}, .fontSize = 32});
  ASSERT_GE(layout.LineCount(), 2);
  // The middle of a code point, between its own caret stop and the next. Both stops must be on the
  // same line, so the index must not be the last before a break.
  const auto centreOf = [&layout](int index) {
    const TextLine& line = layout.Lines()[layout.LineOfIndex(index)];
    return glm::vec2((layout.CaretX(index) + layout.CaretX(index + 1)) / 2, (line.top + line.bottom) / 2);
  };
  EXPECT_EQ(layout.LinkAt(centreOf(10)), "https://example.org/terms");  // the 'e' of "terms"
  EXPECT_EQ(layout.LinkAt(centreOf(0)), std::nullopt);
  EXPECT_EQ(layout.LinkAt(centreOf(16)), std::nullopt);  // in "and"
  const TextLink& privacy = layout.Styled().links[1];
  // The second link may wrap over two lines. Its last letter is tested because it lies in the part
  // after such a break.
  EXPECT_EQ(layout.LinkAt(centreOf(privacy.end - 1)), "privacy");
  const TextLine& last = layout.Lines().back();
  // Past the end of the last line and well below it there is no link, although the second point
  // shares its x with a link letter. The nearest text is not taken, unlike with a caret.
  EXPECT_EQ(layout.LinkAt({last.penEnd + 5, (last.top + last.bottom) / 2}), std::nullopt);
  EXPECT_EQ(layout.LinkAt({layout.CaretX(10), last.bottom - 50}), std::nullopt);
}

TEST(TextLayout, DrawsNoMissingGlyphBoxesForTabsAndCarriageReturns) {
  TextLayout layout(text_testing::GameFamily());
  layout.SetText("a\tb c\r\nd");
  ASSERT_EQ(layout.LineCount(), 2);
  // Glyph 0 is the font's box for missing characters. A failure prints the cluster to show which
  // character produced it.
  for (const PlacedGlyph& glyph : layout.Glyphs()) EXPECT_NE(glyph.glyph, 0u) << glyph.cluster;
  // The glyphs before the line feed follow the text one to one: a, tab, b, space, c, carriage
  // return are 0 to 5.
  EXPECT_FLOAT_EQ(layout.Glyphs()[1].advance, layout.Glyphs()[3].advance);  // the tab is as wide as a space
  EXPECT_EQ(layout.Glyphs()[5].advance, 0);                                 // the carriage return takes no room
}

}  // namespace
}  // namespace engine
