#pragma once

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
}

namespace orvix {

// Puts the rectangle's pivot on a world point by its anchored position, so that later layout passes keep it there.
// Works on a hidden object too, whose local position the rectangle has not written yet.
void PlaceAtWorld(engine::RectTransform& rect, glm::vec3 world);
// Gives the rectangle this size along both axes without moving its anchors.
void SetRectSize(engine::RectTransform& rect, glm::vec2 size);

}  // namespace orvix
