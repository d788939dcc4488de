/*
 * Checks text measuring, caret places, link lookup and the layout cache behind them, using the
 * real fonts. The metrics tests share one set of cached layouts; the cache test makes its own,
 * with room for two, so its counts do not depend on other tests. Since glyph widths belong to the
 * font, expected values are mostly relations between measurements rather than fixed numbers.
 */
#include <gtest/gtest.h>

#include "engine/canvas_render/canvas_text_metrics.h"
#include "engine/canvas_render/text_layout_cache.h"
#include "painter_fixture.h"

namespace canvas_render_testing {
namespace {

using engine::Alignment;
using engine::TextStyle;

engine::CanvasTextMetrics Metrics() { return engine::CanvasTextMetrics(SharedLayouts()); }

TEST(CanvasTextMetrics, MeasuresUnwrappedOrWrappedAtTheLargestSize) {
  const engine::CanvasTextMetrics metrics = Metrics();
  const TextStyle style{.fontSize = 40};
  // A width of 0 means no wrapping, so the text stays on one line however long it is.
  const glm::vec2 word = metrics.Measure("Claim", style, 0);
  const glm::vec2 words = metrics.Measure("Claim your prize", style, 0);
  EXPECT_GT(word.x, 40);
  EXPECT_GT(words.x, word.x * 2);
  EXPECT_NEAR(words.y, word.y, 0.01f) << "one line each";
  EXPECT_GT(word.y, 30);
  EXPECT_LT(word.y, 60);

  // At 60 percent of its one-line width the text needs a second line, so the height must grow by
  // more than half.
  const glm::vec2 wrapped = metrics.Measure("Claim your prize", style, words.x * 0.6f);
  EXPECT_LE(wrapped.x, words.x * 0.6f);
  EXPECT_GT(wrapped.y, words.y * 1.5f);

  // With best fit and no box to limit it, the text is measured at the maximum size of 40. The font
  // size of 10 does not count, and the result equals the plain measurement at 40.
  const TextStyle fitted{.fontSize = 10, .bestFit = true, .minFontSize = 10, .maxFontSize = 40};
  EXPECT_EQ(metrics.Measure("Claim", fitted, 0), word);
}

TEST(CanvasTextMetrics, CaretsFollowTheAlignmentInTheBox) {
  const engine::CanvasTextMetrics metrics = Metrics();
  const glm::vec2 box{400, 200};
  const float width = metrics.Measure("Level", {.fontSize = 40}, 0).x;
  struct Case {
    Alignment alignment;
    float left;
    bool top;  // the line at the box's top, or at its bottom
  };
  const Case cases[] = {{Alignment::UpperLeft, 0, true},
                        {Alignment::MiddleCenter, (box.x - width) / 2, false},
                        {Alignment::LowerRight, box.x - width, false}};
  for (const Case& c : cases) {
    const TextStyle style{.fontSize = 40, .alignment = c.alignment};
    const engine::CaretPlace start = metrics.CaretAt("Level", style, box, 0);
    // Index 5 is behind the last letter of "Level", so the two carets are one text width apart.
    const engine::CaretPlace end = metrics.CaretAt("Level", style, box, 5);
    EXPECT_NEAR(start.x, c.left, 0.5f) << static_cast<int>(c.alignment);
    EXPECT_NEAR(end.x - start.x, width, 0.5f) << static_cast<int>(c.alignment);
    // Heights count up from the box's bottom: a line at the top has its caret's top at 200, a line
    // at the bottom ends at 0, and a centred line has as much space above as below, so top and
    // bottom add up to 200.
    if (c.top) EXPECT_NEAR(start.top, box.y, 0.5f);
    if (c.alignment == Alignment::LowerRight) EXPECT_NEAR(start.bottom, 0, 0.5f);
    if (c.alignment == Alignment::MiddleCenter) EXPECT_NEAR(start.top + start.bottom, box.y, 0.5f);

    const engine::CaretPlace third = metrics.CaretAt("Level", style, box, 3);
    // A point just right of the third caret is nearer to it than to the next, so it must lead back
    // to index 3.
    EXPECT_EQ(metrics.CaretIndexAt("Level", style, box, {third.x + 1, (third.top + third.bottom) / 2}), 3);
  }
}

TEST(CanvasTextMetrics, FindsTheLinkUnderAPointOfRichTextOnly) {
  const engine::CanvasTextMetrics metrics = Metrics();
  const std::string text = "Read <link=terms>the terms</link>";
  const TextStyle rich{.fontSize = 40};
  const glm::vec2 box{600, 100};
  // Caret indices count the visible letters, not the tags: in "Read the terms" index 8 comes right
  // after "the".
  const float linkMiddle = metrics.CaretAt(text, rich, box, 8).x;  // inside "the terms"
  const float y = box.y - 20;
  EXPECT_EQ(metrics.LinkAt(text, rich, box, {linkMiddle, y}), "terms");
  EXPECT_EQ(metrics.LinkAt(text, rich, box, {10, y}), std::nullopt);
  TextStyle plain = rich;
  plain.richText = false;
  // With rich text off the tags are ordinary letters, so the same point finds no link.
  EXPECT_EQ(metrics.LinkAt(text, plain, box, {linkMiddle, y}), std::nullopt);
  EXPECT_GT(metrics.Measure(text, plain, 0).x, metrics.Measure(text, rich, 0).x) << "the tags show";
}

TEST(TextLayoutCache, KeepsTheRecentLayoutsOfEachTextStyleAndBox) {
  engine::TextLayoutCache cache(engine::FontWeight::ExtraBold, 2);
  const TextStyle style{.fontSize = 30};
  const engine::TextLayout* first = &cache.Get("One", style, {100, 50});
  // The same address shows that the kept layout was handed out again, and the count of 1 that it
  // was not rebuilt.
  EXPECT_EQ(&cache.Get("One", style, {100, 50}), first);
  EXPECT_EQ(cache.MadeCount(), 1u);
  cache.Get("One", style, {120, 50});
  TextStyle bigger = style;
  bigger.fontSize = 31;
  cache.Get("One", bigger, {100, 50});
  // Three layouts were made but two are kept: the third pushed out the first, the least recently
  // used.
  EXPECT_EQ(cache.MadeCount(), 3u) << "another box and another style are other layouts";
  EXPECT_EQ(cache.Size(), 2u);
  cache.Get("One", bigger, {100, 50});
  // The bigger style is still kept and costs nothing. The first layout is gone and has to be made
  // again, which brings the count to 4.
  cache.Get("One", style, {100, 50});
  EXPECT_EQ(cache.MadeCount(), 4u) << "the least recent went first";
}

}  // namespace
}  // namespace canvas_render_testing
