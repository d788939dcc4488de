#pragma once

#include <glm/vec2.hpp>

#include "engine/assets/bitmap.h"

namespace engine {

// The picture over a soft dark copy of itself, shifted by `offset` pixels (x right, y down): the shadow a tile's
// face picture casts on the tile, baked into the atlas so that drawing it costs no second look-up.
Bitmap AddPictureShadow(const Bitmap& picture, glm::ivec2 offset = {2, 3}, int blurRadius = 2, float opacity = 0.3f);

}  // namespace engine
