#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Font;
class FontFamily;

// A shaped glyph in em units: scaling by the font size gives layout units.
struct ShapedGlyph {
  const Font* font = nullptr;
  uint32_t glyph = 0;
  int cluster = 0;     // first code point of the cluster the glyph belongs to
  int clusterEnd = 0;  // one past its last code point
  float advance = 0;
  glm::vec2 offset{0, 0};
  float scale = 1;  // the font's scale in its family, already applied to advance and offset
};

// Splits the text into runs of one font each (following the family's fall-back chain, with emoji
// sequences kept together) and shapes every run. Glyphs come in logical order, left to right; line feeds
// get none. Right-to-left text is expected in display order already.
std::vector<ShapedGlyph> ShapeText(const FontFamily& family, std::u32string_view codePoints);

}  // namespace engine
