#pragma once

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// The first finger (or the mouse) in one frame, for game code that picks in the 3D scene. Positions are window
// pixels, origin bottom left.
struct Touch {
  int fingerId = 0;
  glm::vec2 position{0, 0};
  glm::vec2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
