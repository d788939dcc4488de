#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "engine/text/glyph_key.h"

namespace engine {

// A glyph image, straight-alpha RGBA rows top first, and where its top-left corner lies from the pen
// origin, in physical pixels with y up. An empty one (a space) has no pixels.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  glm::vec2 bearing{0, 0};
  std::vector<uint8_t> rgba;
};

GlyphBitmap RasterizeGlyph(const GlyphKey& key);

}  // namespace engine
