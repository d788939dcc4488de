#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/text_style.h"

namespace engine {

// Where a caret stands in a text's box: x, and the bottom and top of its line.
struct CaretPlace {
  float x = 0;
  float bottom = 0;
  float top = 0;
};

// What the canvas needs to know of text before it is drawn: sizes for layout, the link under a tap, the caret of
// a text field. The text module provides it. Boxes are in canvas units with the origin at the bottom left and
// y up; indices count code points of the shown text.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;

  // The text's size unwrapped, or wrapped to maxWidth when that is above 0, at the style's font size (the
  // largest size, with best fit).
  virtual glm::vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth) const = 0;
  // The link id under a point of the box, when there is one.
  virtual std::optional<std::string> LinkAt(std::string_view text, const TextStyle& style, glm::vec2 box,
                                            glm::vec2 point) const = 0;
  // The caret before code point index (the count of code points for the end).
  virtual CaretPlace CaretAt(std::string_view text, const TextStyle& style, glm::vec2 box, int index) const = 0;
  // The caret index nearest a point of the box.
  virtual int CaretIndexAt(std::string_view text, const TextStyle& style, glm::vec2 box, glm::vec2 point) const = 0;
};

// The process's text metrics; until one is installed, texts measure as empty.
void SetTextMetrics(std::shared_ptr<const TextMetrics> metrics);
const TextMetrics* GetTextMetrics();

}  // namespace engine
