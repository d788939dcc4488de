/*
 * Holds a string and its style, reports their measured size to layouts and queues one draw item
 * for the text. Setters that can change the size compare first and mark the layout dirty only on a
 * real change. Measuring goes through the installed metrics, and the two layout passes keep their
 * results in preferred_, one axis each.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_metrics.h"

namespace engine {

// The style settings are properties so that writing them runs the setters and marks the layout.
// The outline and visibleCount are plain fields because Measure doesn't use them; text being typed
// out therefore keeps its full size from the start.
void Text::Reflect(TypeInfo<Text>& type) {
  type.Base<Graphic>()
      .Property("text", &Text::GetText, &Text::SetText)
      .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
      .Property("alignment", &Text::GetAlignment, &Text::SetAlignment)
      .Property("wrap", &Text::Wrap, &Text::SetWrap)
      .Property("bestFit", &Text::BestFit, &Text::SetBestFit)
      .Property("minFontSize", &Text::MinFontSize, &Text::SetMinFontSize)
      .Property("maxFontSize", &Text::MaxFontSize, &Text::SetMaxFontSize)
      .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
      .Property("richText", &Text::RichText, &Text::SetRichText)
      .Field("outlineColor", &Text::outlineColor)
      .Field("outlineWidth", &Text::outlineWidth)
      .Field("visibleCount", &Text::visibleCount)
      .Method("SetText", &Text::SetText);
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  MarkDirty();
}

void Text::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  MarkDirty();
}

void Text::SetFontSize(float size) { SetStyleField(&TextStyle::fontSize, size); }

void Text::SetAlignment(Alignment alignment) { SetStyleField(&TextStyle::alignment, alignment); }

void Text::SetWrap(bool wrap) { SetStyleField(&TextStyle::wrap, wrap); }

void Text::SetBestFit(bool bestFit) { SetStyleField(&TextStyle::bestFit, bestFit); }

void Text::SetMinFontSize(float size) { SetStyleField(&TextStyle::minFontSize, size); }

void Text::SetMaxFontSize(float size) { SetStyleField(&TextStyle::maxFontSize, size); }

void Text::SetLineSpacing(float spacing) { SetStyleField(&TextStyle::lineSpacing, spacing); }

void Text::SetRichText(bool rich) { SetStyleField(&TextStyle::richText, rich); }

glm::vec2 Text::Measure(float maxWidth) const {
  const TextMetrics* metrics = GetTextMetrics();
  // Empty text asks for no size at all, not for the height of one line.
  if (!metrics || text_.empty()) return {0, 0};
  return metrics->Measure(text_, style_, maxWidth);
}

void Text::Draw(CanvasDrawContext& context) const {
  if (text_.empty() || !Rect()) return;
  Color outline = outlineColor;
  // The outline fades with the canvas as the text does: alpha 1 under a context alpha of 0.5 draws
  // at 0.5.
  outline.a *= context.alpha;
  context.Add(CanvasTextItem{Quad(), Rect()->Size(), text_, style_, DrawColor(context.alpha), outline, outlineWidth,
                             visibleCount, Owner().Id()});
}

void Text::CalculateLayoutHorizontal() { preferred_.x = Measure().x; }

// Reads the rectangle's current width, so the width must be settled before this runs. Without
// wrapping, or while the width is still 0, it measures unwrapped.
void Text::CalculateLayoutVertical() {
  RectTransform* rect = Rect();
  float width = style_.wrap && rect ? rect->Size().x : 0.f;
  preferred_.y = Measure(width > 0 ? width : 0.f).y;
}

void Text::MarkDirty() {
  if (RectTransform* rect = Rect()) rect->MarkLayoutDirty();
}

}  // namespace engine
