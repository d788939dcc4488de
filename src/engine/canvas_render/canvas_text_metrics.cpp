/*
 * Answers the canvas's questions about text from cached layouts. Each query fetches the layout for
 * its text, style and box, then asks it for a size, link or caret. InstallTextMetrics makes the
 * cache and returns it for sharing with the painter.
 */
#include "engine/canvas_render/canvas_text_metrics.h"

#include "engine/canvas_render/text_layout_cache.h"
#include "engine/text/text_caret.h"

namespace engine {

glm::vec2 CanvasTextMetrics::Measure(std::string_view text, const TextStyle& style, float maxWidth) const {
  // Measuring comes before there is a box, so a zero one is passed; the font size and wrap width
  // go to PreferredSize instead.
  const TextLayout& layout = layouts_->Get(text, style, {0, 0});
  return layout.PreferredSize(style.bestFit ? style.maxFontSize : style.fontSize, style.lineSpacing, maxWidth);
}

std::optional<std::string> CanvasTextMetrics::LinkAt(std::string_view text, const TextStyle& style, glm::vec2 box,
                                                     glm::vec2 point) const {
  std::optional<std::string_view> link = layouts_->Get(text, style, box).LinkAt(point);
  if (!link) return std::nullopt;
  // A string_view owns no characters, so they are copied for a result that does not depend on the
  // cached layout.
  return std::string(*link);
}

CaretPlace CanvasTextMetrics::CaretAt(std::string_view text, const TextStyle& style, glm::vec2 box, int index) const {
  TextRect caret = CaretRect(layouts_->Get(text, style, box), index, 0);
  return {caret.x0, caret.y0, caret.y1};
}

int CanvasTextMetrics::CaretIndexAt(std::string_view text, const TextStyle& style, glm::vec2 box,
                                    glm::vec2 point) const {
  // The namespace is needed: inside this class the bare name finds the member, which hides the
  // free function.
  return engine::CaretIndexAt(layouts_->Get(text, style, box), point);
}

std::shared_ptr<TextLayoutCache> InstallTextMetrics() {
  auto layouts = std::make_shared<TextLayoutCache>();
  SetTextMetrics(std::make_shared<CanvasTextMetrics>(layouts));
  return layouts;
}

}  // namespace engine
