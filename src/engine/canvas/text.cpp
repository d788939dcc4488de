#include "engine/canvas/text.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_metrics.h"

namespace engine {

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

void Text::SetFontSize(float size) {
  TextStyle style = style_;
  style.fontSize = size;
  SetStyle(style);
}

void Text::SetAlignment(Alignment alignment) {
  TextStyle style = style_;
  style.alignment = alignment;
  SetStyle(style);
}

void Text::SetWrap(bool wrap) {
  TextStyle style = style_;
  style.wrap = wrap;
  SetStyle(style);
}

void Text::SetBestFit(bool bestFit) {
  TextStyle style = style_;
  style.bestFit = bestFit;
  SetStyle(style);
}

void Text::SetMinFontSize(float size) {
  TextStyle style = style_;
  style.minFontSize = size;
  SetStyle(style);
}

void Text::SetMaxFontSize(float size) {
  TextStyle style = style_;
  style.maxFontSize = size;
  SetStyle(style);
}

void Text::SetLineSpacing(float spacing) {
  TextStyle style = style_;
  style.lineSpacing = spacing;
  SetStyle(style);
}

void Text::SetRichText(bool rich) {
  TextStyle style = style_;
  style.richText = rich;
  SetStyle(style);
}

glm::vec2 Text::Measure(float maxWidth) const {
  const TextMetrics* metrics = GetTextMetrics();
  if (!metrics || text_.empty()) return {0, 0};
  return metrics->Measure(text_, style_, maxWidth);
}

void Text::Draw(CanvasDrawContext& context) const {
  if (text_.empty() || !Rect()) return;
  Color outline = outlineColor;
  outline.a *= context.alpha;
  context.Add(CanvasTextItem{Quad(), Rect()->Size(), text_, style_, DrawColor(context.alpha), outline, outlineWidth,
                             visibleCount, Owner().Id()});
}

void Text::CalculateLayoutHorizontal() { preferred_.x = Measure().x; }

void Text::CalculateLayoutVertical() {
  RectTransform* rect = Rect();
  float width = style_.wrap && rect ? rect->Size().x : 0.f;
  preferred_.y = Measure(width > 0 ? width : 0.f).y;
}

void Text::MarkDirty() {
  if (RectTransform* rect = Rect()) rect->MarkLayoutDirty();
}

}  // namespace engine
