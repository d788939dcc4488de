/*
 * Answers a text field's questions about caret and selection from the caret stops and line bands
 * of a finished TextLayout. Nothing is stored here, so results hold only until the layout changes.
 */
#include "engine/text/text_caret.h"

#include <algorithm>
#include <cmath>

#include "engine/text/text_layout.h"

namespace engine {
namespace {

// With y up, a point inside a band is at distance 0 and one at 23 over a band of 10 to 20 is at 3.
// On a tie the earlier line wins.
int NearestLine(const TextLayout& layout, float y) {
  const auto lines = layout.Lines();
  int best = 0;
  float bestDistance = INFINITY;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const float distance = y > lines[i].top ? y - lines[i].top : (y < lines[i].bottom ? lines[i].bottom - y : 0);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

// An index outside the text lands on its nearest end, as both layout lookups clamp.
TextRect CaretRect(const TextLayout& layout, int index, float width) {
  const TextLine& line = layout.Lines()[layout.LineOfIndex(index)];
  const float x = layout.CaretX(index);
  return {x - width / 2, line.bottom, x + width / 2, line.top};
}

int CaretIndexAt(const TextLayout& layout, glm::vec2 point) {
  const int lineIndex = NearestLine(layout, point.y);
  const TextLine& line = layout.Lines()[lineIndex];
  int best = line.begin;
  float bestDistance = INFINITY;
  for (int i = line.begin; i <= line.end; ++i) {
    // A soft break's index is drawn at the next line's start, so it is no stop at this line's end.
    if (layout.LineOfIndex(i) != lineIndex) continue;
    const float distance = std::abs(layout.CaretX(i) - point.x);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

// In "ab\ncd", selecting [2, 4) gives a zero-width rectangle at the pen end of the first line, for
// the line feed, and one over "c".
std::vector<TextRect> SelectionRects(const TextLayout& layout, int from, int to) {
  std::vector<TextRect> rects;
  const int count = layout.CodePointCount();
  const int begin = std::clamp(std::min(from, to), 0, count);
  const int end = std::clamp(std::max(from, to), 0, count);
  if (begin == end) return rects;
  const std::u32string& cps = layout.Styled().codePoints;
  for (const TextLine& line : layout.Lines()) {
    const int lineBegin = std::max(begin, line.begin);
    const int lineEnd = std::min(end, line.end);
    // A selected line feed marks its line even when nothing on it is selected.
    const bool selectsLineFeed = line.end < count && cps[line.end] == '\n' && begin <= line.end && end > line.end;
    if (lineBegin >= lineEnd && !selectsLineFeed) continue;
    // At a soft break the caret of line.end lies on the next line, so the line's own pen end is
    // used instead.
    const float x0 = lineBegin >= line.end ? line.penEnd : layout.CaretX(lineBegin);
    const float x1 = lineEnd >= line.end ? line.penEnd : layout.CaretX(lineEnd);
    rects.push_back({x0, line.bottom, x1, line.top});
  }
  return rects;
}

}  // namespace engine
