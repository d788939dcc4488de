#pragma once

#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle; in layout space y grows upward, so y0 is the bottom edge and y1 the top.
struct TextRect {
  float x0 = 0;
  float y0 = 0;
  float x1 = 0;
  float y1 = 0;

  float Width() const { return x1 - x0; }
  float Height() const { return y1 - y0; }
  bool Contains(glm::vec2 point) const { return point.x >= x0 && point.x < x1 && point.y >= y0 && point.y < y1; }
};

enum class HorizontalAlign { Left, Center, Right, Justified };
enum class VerticalAlign { Top, Middle, Bottom };
// Wrap breaks lines to the box width; Overflow breaks only at line feeds and lets lines run past the box.
enum class TextWrap { Wrap, Overflow };
// Whether a text's tags are read as markup or shown as they are (text typed into a field).
enum class TextMarkup { Parse, Plain };

}  // namespace engine
