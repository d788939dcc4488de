#pragma once

#include <glm/glm.hpp>

namespace engine {

class SceneObject;

// The topmost object under a window point (pixels, origin bottom left) whose graphic takes taps, searching the
// canvases from the top one down and each canvas from the last drawn object back. Inactive objects, objects
// scaled to 0 along x or y, points outside an enclosing mask and groups that let taps through are passed over.
SceneObject* CanvasHitTest(glm::vec2 screenPoint);

}  // namespace engine
