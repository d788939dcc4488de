#pragma once

#include <memory>

#include "engine/canvas/text_metrics.h"

namespace engine {

class TextLayoutCache;

// The canvas's measuring of text, done by the text module with the layouts it shares with the drawing.
class CanvasTextMetrics : public TextMetrics {
 public:
  explicit CanvasTextMetrics(std::shared_ptr<TextLayoutCache> layouts) : layouts_(std::move(layouts)) {}

  glm::vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth) const override;
  std::optional<std::string> LinkAt(std::string_view text, const TextStyle& style, glm::vec2 box,
                                    glm::vec2 point) const override;
  CaretPlace CaretAt(std::string_view text, const TextStyle& style, glm::vec2 box, int index) const override;
  int CaretIndexAt(std::string_view text, const TextStyle& style, glm::vec2 box, glm::vec2 point) const override;

 private:
  std::shared_ptr<TextLayoutCache> layouts_;
};

// Opens the lettering's fonts and makes the canvas measure with them. The layouts returned are the ones a
// CanvasPainter should draw with, so that what is measured is what is drawn.
std::shared_ptr<TextLayoutCache> InstallTextMetrics();

}  // namespace engine
