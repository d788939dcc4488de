#pragma once

#include <glm/glm.hpp>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

class RectTransform;

enum class SurfaceEdge { Left, Right, Top, Bottom };

// The anchored position that puts a canvas object just beyond an edge of its root canvas, for an object whose
// place at rest is the anchored position `rest`.
glm::vec2 PositionBeyondEdge(const RectTransform& rect, glm::vec2 rest, SurfaceEdge edge);

// Moves the object's anchored position in real time; the tween dies with the object.
Tween SlideTo(RectTransform& rect, glm::vec2 to, float seconds, Ease ease);

}  // namespace engine
