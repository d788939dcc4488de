/*
 * Checks the way between caret indexes and places in an arranged text: from an index to a line, an
 * x and a caret rectangle, from a point back to the nearest index, and from two indexes to
 * selection rectangles. A caret index stands between code points, so a text of n code points has
 * the stops 0 to n. Expected positions come from the layout itself, which keeps the tests free of
 * font measurements.
 */
#include "engine/text/text_caret.h"

#include <gtest/gtest.h>

#include "engine/text/text_layout.h"
#include "text_fonts.h"

namespace engine {
namespace {

TextLayout PlainLayout(std::string_view text, float width) {
  TextLayout layout(text_testing::GameFamily());
  layout.SetText(text, TextMarkup::Plain);
  layout.Arrange({.box = {width, 200}, .fontSize = 30});
  return layout;
}

// Halfway between top and bottom, so the point hits the given line whatever the font's height.
glm::vec2 MiddleOfLine(const TextLayout& layout, int line, float x) {
  return {x, (layout.Lines()[line].top + layout.Lines()[line].bottom) / 2};
}

TEST(TextCaret, StandsBetweenCodePointsOnTheirLines) {
  const TextLayout layout = PlainLayout("ab\n\u00E9\U0001F600<", 400);
  ASSERT_EQ(layout.LineCount(), 2);
  const TextLine& first = layout.Lines()[0];
  const TextLine& second = layout.Lines()[1];
  // The caret is two wide and centred on its stop at x 0, so it starts at -1. Its y1 is the line's
  // top, as y grows upwards.
  EXPECT_EQ(CaretRect(layout, 0, 2).x0, -1);
  EXPECT_EQ(CaretRect(layout, 0, 2).y1, first.top);
  EXPECT_LT(layout.CaretX(1), layout.CaretX(2));
  EXPECT_EQ(layout.LineOfIndex(2), 0);  // before the line feed: the first line's end
  EXPECT_FLOAT_EQ(layout.CaretX(2), first.penEnd);
  for (int i = 3; i <= 6; ++i) {
    EXPECT_EQ(layout.LineOfIndex(i), 1) << i;
    EXPECT_EQ(CaretRect(layout, i, 2).y0, second.bottom);
  }
  EXPECT_FLOAT_EQ(layout.CaretX(3), 0);
  EXPECT_LT(layout.CaretX(4), layout.CaretX(5));
  EXPECT_LT(layout.CaretX(5), layout.CaretX(6));
  EXPECT_EQ(layout.CodePointCount(), 6);  // plain text: the '<' is a character
}

TEST(TextCaret, TakesTheNearestStopUnderAPoint) {
  const TextLayout layout = PlainLayout("ab\ncdef", 400);
  // The nearest stop changes in the middle of a letter: left of the middle of 'b' gives 1, right
  // of it gives 2. Points beyond a line's ends take that line's first or last stop, and points
  // above or below the text take the first or last line.
  const float bMiddle = (layout.CaretX(1) + layout.CaretX(2)) / 2;
  struct Case {
    glm::vec2 point;
    int index;
  };
  const Case cases[] = {
      {MiddleOfLine(layout, 0, -50), 0},
      {MiddleOfLine(layout, 0, bMiddle - 1), 1},
      {MiddleOfLine(layout, 0, bMiddle + 1), 2},
      {MiddleOfLine(layout, 0, 1000), 2},
      {MiddleOfLine(layout, 1, 1000), 7},
      {{layout.CaretX(4), -500}, 4},
      {{layout.CaretX(1), layout.Lines()[0].top + 80}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(CaretIndexAt(layout, c.point), c.index) << c.point.x << "," << c.point.y;
}

TEST(TextCaret, PutsASoftBreakAtTheStartOfTheNextLine) {
  TextLayout layout = PlainLayout("hello world", 400);
  const float helloWidth = layout.CaretX(6) - layout.CaretX(0);
  // Wide enough for "hello " but not for "world", so the line breaks before index 6.
  layout.Arrange({.box = {helloWidth + 5, 200}, .fontSize = 30});
  ASSERT_EQ(layout.LineCount(), 2);
  EXPECT_EQ(layout.LineOfIndex(6), 1);
  EXPECT_FLOAT_EQ(layout.CaretX(6), 0);
  // Index 6 belongs to the second line, so the far right of the first line stops at 5, before the
  // space.
  EXPECT_EQ(CaretIndexAt(layout, MiddleOfLine(layout, 0, 1000)), 5);
  EXPECT_EQ(CaretIndexAt(layout, MiddleOfLine(layout, 1, -5)), 6);
}

TEST(TextCaret, SelectsOneRectangleALine) {
  const TextLayout layout = PlainLayout("ab\n\ncd", 400);
  // The ends are given backwards on purpose: 5 to 1 must select the same as 1 to 5.
  const std::vector<TextRect> rects = SelectionRects(layout, 5, 1);
  ASSERT_EQ(rects.size(), 3u);  // "b" and the line feed, the empty line, "c"
  EXPECT_FLOAT_EQ(rects[0].x0, layout.CaretX(1));
  EXPECT_FLOAT_EQ(rects[0].x1, layout.Lines()[0].penEnd);
  // An empty line inside the selection still gives a rectangle, of no width, so the rectangles
  // match the lines one to one.
  EXPECT_EQ(rects[1].Width(), 0);
  EXPECT_EQ(rects[1].y1, layout.Lines()[1].top);
  EXPECT_FLOAT_EQ(rects[2].x0, 0);
  EXPECT_FLOAT_EQ(rects[2].x1, layout.CaretX(5));
  EXPECT_TRUE(SelectionRects(layout, 2, 2).empty());
}

}  // namespace
}  // namespace engine
