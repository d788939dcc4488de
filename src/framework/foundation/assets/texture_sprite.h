#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>

#include "engine/assets/bitmap.h"

namespace orvix {

// A picture over a rectangle of a texture made at run time: (x, y, width, height) in pixels, and the pivot as
// fractions of the rectangle.
struct TextureSprite {
  std::shared_ptr<const engine::Bitmap> texture;
  glm::vec4 rect{0};
  glm::vec2 pivot{0.5f, 0.5f};
};

}  // namespace orvix
