/*
 * Turns text into placed glyphs, line bands and caret stops inside a box whose lower left corner
 * is the origin, with y up. SetText parses and shapes once, in em units; Arrange then picks a font
 * size, breaks the lines and places them, so a new box or size needs no reshaping. Measure is
 * shared by the size search, PreferredSize and the final arrangement. Caret and link queries read
 * the arrays that Place rebuilds.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/font.h"
#include "engine/text/font_family.h"

namespace engine {
namespace {

constexpr float kFitTolerance = 1e-3f;

// Spaces before the line's ink end: the ones a justified line widens.
int CountInnerSpaces(std::span<const ShapedGlyph> glyphs, const BrokenLine& line, std::u32string_view cps) {
  int spaces = 0;
  float pen = 0;
  for (int g = line.glyphBegin; g < line.glyphEnd; ++g) {
    pen += glyphs[g].advance;
    const bool clusterLast = g + 1 == line.glyphEnd || glyphs[g + 1].cluster != glyphs[g].cluster;
    // line.width is the pen after the last non-space cluster, so trailing spaces fail the test.
    // For "a b " with advances of 1 the width is 3: the first space ends at 2 and counts, the
    // second ends at 4 and does not.
    if (clusterLast && pen < line.width && IsBreakingSpace(cps[glyphs[g].cluster])) ++spaces;
  }
  return spaces;
}

}  // namespace

// Laying out the empty text gives the one line that Bounds needs, before a caller sets anything.
TextLayout::TextLayout(const FontFamily& family) : family_(family) { SetText(""); }

void TextLayout::SetText(std::string_view utf8, TextMarkup markup) {
  styled_ = markup == TextMarkup::Parse ? ParseMarkup(utf8) : PlainText(utf8);
  shaped_ = ShapeText(family_, styled_.codePoints);
  Arrange(params_);
}

void TextLayout::Arrange(const TextLayoutParams& params) {
  // Stored first because ChooseFontSize, FitsBox and Place read params_ and not the argument.
  params_ = params;
  fontSize_ = params.shrinkToFit ? ChooseFontSize() : params.fontSize;
  const float maxWidth = params.wrap == TextWrap::Wrap ? params.box.x : 0;
  const Fit fit = Measure(fontSize_, params.lineSpacing, maxWidth);
  fits_ = FitsBox(fit);
  Place(fit);
}

glm::vec2 TextLayout::PreferredSize(float fontSize, float lineSpacing, float maxWidth) const {
  const Fit fit = Measure(fontSize, lineSpacing, maxWidth);
  return {fit.width, fit.height};
}

TextLayout::Fit TextLayout::Measure(float fontSize, float lineSpacing, float maxWidth) const {
  Fit fit;
  // The breaker works in em: a width of 200 at size 20 is a limit of 10. A limit of 0 turns
  // wrapping off.
  const float maxEm = maxWidth > 0 && fontSize > 0 ? maxWidth / fontSize : 0;
  fit.lines = BreakLines(shaped_, styled_.codePoints, maxEm);
  for (const BrokenLine& line : fit.lines) fit.width = std::max(fit.width, line.width * fontSize);
  fit.height = BlockHeight(static_cast<int>(fit.lines.size()), fontSize, lineSpacing);
  return fit;
}

bool TextLayout::FitsBox(const Fit& fit) const {
  // A box side of 0 or less sets no limit in that direction.
  const bool widthFits = params_.box.x <= 0 || fit.width <= params_.box.x + kFitTolerance;
  const bool heightFits = params_.box.y <= 0 || fit.height <= params_.box.y + kFitTolerance;
  return widthFits && heightFits;
}

// Binary search over the sizes min, min + 1, ..., with max as the last: the result fits and the next
// size up does not.
float TextLayout::ChooseFontSize() const {
  const float low = std::max(params_.minFontSize, 1e-3f);
  const float high = std::max(params_.maxFontSize, low);
  const int steps = static_cast<int>(std::ceil(std::min(high - low, 4096.f)));
  // The last step is cut to the maximum: from 10 to 24.5 there are 15 steps, and step 15 gives
  // 24.5 instead of 25.
  const auto sizeAt = [&](int step) { return std::min(low + static_cast<float>(step), high); };
  const float maxWidth = params_.wrap == TextWrap::Wrap ? params_.box.x : 0;
  const auto fits = [&](int step) { return FitsBox(Measure(sizeAt(step), params_.lineSpacing, maxWidth)); };
  if (fits(steps)) return high;
  // The smallest size is taken without a test. If it does not fit either, it is still the result,
  // and Arrange records the misfit in fits_.
  int good = 0;
  int bad = steps;
  while (bad - good > 1) {
    const int middle = good + (bad - good) / 2;
    (fits(middle) ? good : bad) = middle;
  }
  return sizeAt(good);
}

// The distance between baselines. The descender is negative below the baseline, so subtracting it
// adds: 0.9, -0.2 and a gap of 0.1 at size 20 and spacing 1 give 24.
float TextLayout::LineHeight(float fontSize, float lineSpacing) const {
  if (family_.Empty()) return fontSize * lineSpacing;
  const FontMetrics& metrics = family_.Primary().Metrics();
  return (metrics.ascender - metrics.descender + metrics.lineGap) * fontSize * lineSpacing;
}

// The first line counts without gap or spacing, and each further one adds a line height. With
// ascender 0.9, descender -0.2 and gap 0.1, three lines at size 20 and spacing 1 take 22 + 2 * 24
// = 70.
float TextLayout::BlockHeight(int lineCount, float fontSize, float lineSpacing) const {
  const FontMetrics metrics = family_.Empty() ? FontMetrics{} : family_.Primary().Metrics();
  const float firstLine = (metrics.ascender - metrics.descender) * fontSize;
  return firstLine + static_cast<float>(std::max(lineCount - 1, 0)) * LineHeight(fontSize, lineSpacing);
}

// Without a box width the origin itself is the anchor: centred text runs from -width / 2, and
// right-aligned text ends at 0.
float TextLayout::AlignedLeft(float width) const {
  const float boxWidth = std::max(params_.box.x, 0.f);
  switch (params_.horizontal) {
    case HorizontalAlign::Center: return (boxWidth - width) / 2;
    case HorizontalAlign::Right: return boxWidth - width;
    case HorizontalAlign::Left:
    case HorizontalAlign::Justified: break;
  }
  return 0;
}

// The y of the block's top edge. A block 70 high in the middle of a box of 100 has its top at 85
// and its bottom at 15; one higher than the box spills equally at both ends.
float TextLayout::BlockTop(float height) const {
  const float boxHeight = std::max(params_.box.y, 0.f);
  switch (params_.vertical) {
    case VerticalAlign::Middle: return (boxHeight + height) / 2;
    case VerticalAlign::Bottom: return height;
    case VerticalAlign::Top: break;
  }
  return boxHeight;
}

void TextLayout::Place(const Fit& fit) {
  const float ascender = family_.Empty() ? FontMetrics{}.ascender : family_.Primary().Metrics().ascender;
  const float lineHeight = LineHeight(fontSize_, params_.lineSpacing);
  placed_.clear();
  lines_.clear();
  // One entry more than there are code points, for the caret after the last one.
  caretX_.assign(CodePointCount() + 1, 0);
  caretLine_.assign(CodePointCount() + 1, 0);
  float baseline = BlockTop(fit.height) - ascender * fontSize_;
  for (const BrokenLine& broken : fit.lines) {
    PlaceLine(broken, baseline);
    baseline -= lineHeight;
  }
  // Runs after all lines are placed, since a line's end index depends on where the next line
  // begins.
  for (int line = 0; line < LineCount(); ++line) SetCaretStops(line);
}

void TextLayout::PlaceLine(const BrokenLine& broken, float baseline) {
  const FontMetrics metrics = family_.Empty() ? FontMetrics{} : family_.Primary().Metrics();
  const std::u32string_view cps = styled_.codePoints;
  const float size = fontSize_;
  const int lineIndex = LineCount();
  const int spaces = CountInnerSpaces(shaped_, broken, cps);
  const bool justify = params_.horizontal == HorizontalAlign::Justified && params_.wrap == TextWrap::Wrap &&
                       !broken.endsParagraph && spaces > 0 && params_.box.x > 0;
  // A box of 100 with 88 of text and 3 inner spaces widens each by 4. A paragraph's last line
  // keeps its natural width.
  const float extra = justify ? std::max(params_.box.x - broken.width * size, 0.f) / static_cast<float>(spaces) : 0;

  TextLine line{broken.begin, broken.end, static_cast<int>(placed_.size()), 0, baseline};
  line.top = baseline + metrics.ascender * size;
  line.bottom = baseline + metrics.descender * size;
  line.left = AlignedLeft(justify ? params_.box.x : broken.width * size);
  float pen = line.left;
  float natural = 0;  // the pen in em without the justifying space
  for (int g = broken.glyphBegin; g < broken.glyphEnd; ++g) {
    const ShapedGlyph& shaped = shaped_[g];
    if (g == broken.glyphBegin || shaped_[g - 1].cluster != shaped.cluster) caretX_[shaped.cluster] = pen;
    placed_.push_back({shaped.font,
                       shaped.glyph,
                       {pen + shaped.offset.x * size, baseline + shaped.offset.y * size},
                       shaped.advance * size,
                       shaped.scale,
                       shaped.cluster,
                       shaped.clusterEnd,
                       lineIndex});
    pen += shaped.advance * size;
    natural += shaped.advance;
    const bool clusterLast = g + 1 == broken.glyphEnd || shaped_[g + 1].cluster != shaped.cluster;
    // The same test on the same running sum as CountInnerSpaces, so exactly the counted spaces are
    // widened and the extra adds up to the room left.
    if (clusterLast && justify && natural < broken.width && IsBreakingSpace(cps[shaped.cluster])) pen += extra;
  }
  line.glyphEnd = static_cast<int>(placed_.size());
  // right leaves out trailing spaces, while penEnd includes them.
  line.right = justify ? line.left + params_.box.x : line.left + broken.width * size;
  line.penEnd = pen;
  lines_.push_back(line);
}

// Cluster starts were set while placing. Code points inside a cluster share its advance evenly; the line's
// end index takes its pen end, unless the line ends at a soft break, whose index belongs to the next line.
void TextLayout::SetCaretStops(int lineIndex) {
  const TextLine& line = lines_[lineIndex];
  for (int g = line.glyphBegin; g < line.glyphEnd; ++g) {
    const PlacedGlyph& glyph = placed_[g];
    if (g > line.glyphBegin && placed_[g - 1].cluster == glyph.cluster) continue;
    float advance = 0;
    // A cluster may have several glyphs, and the caret stops divide their total. A cluster of
    // three code points with an advance of 9 gets stops at 3 and 6 from its start.
    for (int h = g; h < line.glyphEnd && placed_[h].cluster == glyph.cluster; ++h) advance += placed_[h].advance;
    const int span = std::max(glyph.clusterEnd - glyph.cluster, 1);
    for (int k = 1; k < span; ++k) {
      caretX_[glyph.cluster + k] = caretX_[glyph.cluster] + advance * static_cast<float>(k) / static_cast<float>(span);
    }
  }
  for (int i = line.begin; i < line.end; ++i) caretLine_[i] = lineIndex;
  if (line.begin == line.end) caretX_[line.begin] = line.left;
  // After a line feed the next line begins one index past line.end, so the line feed's own caret
  // stays on this line.
  const bool softBreak = lineIndex + 1 < LineCount() && lines_[lineIndex + 1].begin == line.end;
  if (softBreak) return;
  caretX_[line.end] = line.penEnd;
  caretLine_[line.end] = lineIndex;
}

TextRect TextLayout::Bounds() const {
  // Lines run downward, so the first holds the top and the last the bottom; the sides need a scan,
  // as alignment can move each line.
  TextRect bounds{std::numeric_limits<float>::max(), lines_.back().bottom, std::numeric_limits<float>::lowest(),
                  lines_.front().top};
  for (const TextLine& line : lines_) {
    bounds.x0 = std::min(bounds.x0, line.left);
    bounds.x1 = std::max(bounds.x1, line.right);
  }
  return bounds;
}

float TextLayout::CaretX(int index) const { return caretX_[std::clamp(index, 0, CodePointCount())]; }

int TextLayout::LineOfIndex(int index) const { return caretLine_[std::clamp(index, 0, CodePointCount())]; }

int TextLayout::LinkIndexAt(glm::vec2 point) const {
  const int count = CodePointCount();
  for (int i = 0; i < count; ++i) {
    const int link = styled_.linkOf[i];
    if (link < 0) continue;
    const TextLine& line = lines_[caretLine_[i]];
    // Each linked code point is hit between its caret and the next one. When the next caret is on
    // another line, the area runs to this line's pen end.
    const float x1 = caretLine_[i + 1] == caretLine_[i] ? caretX_[i + 1] : line.penEnd;
    if (TextRect{caretX_[i], line.bottom, x1, line.top}.Contains(point)) return link;
  }
  return -1;
}

// The view points into the layout's own link list, so it must not be used after the next SetText.
std::optional<std::string_view> TextLayout::LinkAt(glm::vec2 point) const {
  const int link = LinkIndexAt(point);
  if (link < 0) return std::nullopt;
  return styled_.links[link].id;
}

}  // namespace engine
