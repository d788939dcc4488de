#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "engine/text/text_types.h"

namespace engine {

class TextLayout;

// Geometry for a text field over a layout made with TextMarkup::Plain, whose code point indices are
// those of the field's own text (see ByteOffsetOfCodePoint).

// The caret before code point index, over its line's band, width wide and centred on the caret.
TextRect CaretRect(const TextLayout& layout, int index, float width);
// The caret index nearest a point: the nearest line by height, then the nearest caret stop on it.
int CaretIndexAt(const TextLayout& layout, glm::vec2 point);
// One rectangle a line for the code points [from, to), in either order.
std::vector<TextRect> SelectionRects(const TextLayout& layout, int from, int to);

}  // namespace engine
