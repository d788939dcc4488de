#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

#include "engine/text/glyph_key.h"
#include "engine/text/text_types.h"

namespace engine {

class GlyphAtlas;
class TextLayout;

// How a laid-out text is drawn. Widths and offsets are in layout units.
struct TextLook {
  // Physical pixels per layout unit: glyphs are rasterised at that size and placed on whole pixels.
  float pixelScale = 1;
  glm::vec4 color{1, 1, 1, 1};  // where no colour span says otherwise
  float outlineWidth = 0;
  glm::vec4 outlineColor{0, 0, 0, 1};
  // A shadow is drawn when its colour is not transparent: the outlined shape, offset and blurred.
  glm::vec2 shadowOffset{0, 0};
  float shadowBlur = 0;
  glm::vec4 shadowColor{0, 0, 0, 0};
  // Code points shown, for text typed out one at a time; -1 shows all. A glyph shows once its whole
  // cluster has.
  int visibleCount = -1;
};

// One textured rectangle. The atlas texel times color is what is drawn, with straight alpha.
struct GlyphQuad {
  TextRect rect;  // layout units
  // Texture coordinates at rect's (x0, y0) and (x1, y1) corners. Page rows run top first, so uv.y0 > uv.y1.
  TextRect uv;
  glm::vec4 color{1, 1, 1, 1};
  int page = 0;
  GlyphLayer layer = GlyphLayer::Fill;
  int link = -1;    // index into the layout's links, or -1
  int cluster = 0;  // first code point the glyph draws
};

// The quads of a layout, all shadows first, then outlines, then fills and colour emoji, so no glyph's
// outline covers its neighbour's fill. Colour emoji get neither outline nor shadow.
std::vector<GlyphQuad> BuildGlyphQuads(const TextLayout& layout, GlyphAtlas& atlas, const TextLook& look);

}  // namespace engine
