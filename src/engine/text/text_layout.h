#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/line_breaker.h"
#include "engine/text/styled_text.h"
#include "engine/text/text_layout_params.h"
#include "engine/text/text_types.h"

namespace engine {

class Font;
class FontFamily;

// A glyph placed in layout space.
struct PlacedGlyph {
  const Font* font = nullptr;
  uint32_t glyph = 0;
  glm::vec2 origin{0, 0};  // on the baseline, shaping offsets applied
  float advance = 0;
  float scale = 1;  // of its font in the family: the glyph is drawn at the layout's size times this
  int cluster = 0;  // code points [cluster, clusterEnd) that the glyph draws
  int clusterEnd = 0;
  int line = 0;
};

struct TextLine {
  int begin = 0;  // code points on the line: trailing spaces in, the line feed out
  int end = 0;
  int glyphBegin = 0;
  int glyphEnd = 0;
  float baseline = 0;
  float top = 0;  // ascender and descender of the first font
  float bottom = 0;
  float left = 0;  // ink run, trailing spaces left out
  float right = 0;
  float penEnd = 0;  // after the trailing spaces: where a caret at the line's end stands
};

// A text shaped once, then arranged in a box as often as the box or size changes. Typed-in text is
// revealed by drawing fewer code points of the same arrangement, so nothing moves as it appears.
class TextLayout {
 public:
  // The family must outlive the layout.
  explicit TextLayout(const FontFamily& family);

  void SetText(std::string_view utf8, TextMarkup markup = TextMarkup::Parse);
  void Arrange(const TextLayoutParams& params);
  // The size of the text unwrapped, or wrapped to maxWidth when that is above 0: for layout groups.
  glm::vec2 PreferredSize(float fontSize, float lineSpacing = 1, float maxWidth = 0) const;

  const StyledText& Styled() const { return styled_; }
  int CodePointCount() const { return static_cast<int>(styled_.codePoints.size()); }
  const TextLayoutParams& Params() const { return params_; }
  // The size chosen by the last Arrange: the given one, or the one shrink-to-fit found.
  float FontSize() const { return fontSize_; }
  // Whether every line fits the box's width and the lines its height.
  bool Fits() const { return fits_; }
  std::span<const PlacedGlyph> Glyphs() const { return placed_; }
  std::span<const TextLine> Lines() const { return lines_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  // The ink runs of all lines over their full bands.
  TextRect Bounds() const;

  // Where a caret before code point index stands (index == CodePointCount() is the end), and its line.
  float CaretX(int index) const;
  int LineOfIndex(int index) const;

  // The link under a point, as an index into Styled().links, or -1.
  int LinkIndexAt(glm::vec2 point) const;
  std::optional<std::string_view> LinkAt(glm::vec2 point) const;

 private:
  struct Fit {
    std::vector<BrokenLine> lines;
    float width = 0;
    float height = 0;
  };
  Fit Measure(float fontSize, float lineSpacing, float maxWidth) const;
  bool FitsBox(const Fit& fit) const;
  float ChooseFontSize() const;
  void Place(const Fit& fit);
  void PlaceLine(const BrokenLine& broken, float baseline);
  void SetCaretStops(int line);
  float LineHeight(float fontSize, float lineSpacing) const;
  float BlockHeight(int lineCount, float fontSize, float lineSpacing) const;
  float AlignedLeft(float width) const;
  float BlockTop(float height) const;

  const FontFamily& family_;
  StyledText styled_;
  std::vector<ShapedGlyph> shaped_;
  TextLayoutParams params_;
  float fontSize_ = 0;
  bool fits_ = true;
  std::vector<PlacedGlyph> placed_;
  std::vector<TextLine> lines_;
  std::vector<float> caretX_;
  std::vector<int> caretLine_;
};

}  // namespace engine
