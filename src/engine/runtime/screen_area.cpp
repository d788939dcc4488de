/*
 * Works out the game's rectangle in the window and passes its size and offset to the canvas
 * system.
 */
#include "engine/runtime/screen_area.h"

#include <algorithm>

#include "engine/canvas/canvas_system.h"

namespace engine {

glm::ivec4 GameArea(glm::ivec2 drawableSize) {
  constexpr double kWidest = 3.0 / 4.0;
  int width = drawableSize.x;
  if (drawableSize.y > 0 && static_cast<double>(drawableSize.x) / drawableSize.y > kWidest) {
    // A 1920 x 1080 window gives 1080 * 0.75 = 810 wide, starting at x = 555.
    width = std::max(1, static_cast<int>(drawableSize.y * kWidest + 0.5));
  }
  return {(drawableSize.x - width) / 2, 0, width, drawableSize.y};
}

void SetScreenArea(glm::ivec2 drawableSize) {
  glm::ivec4 area = GameArea(drawableSize);
  CanvasSystem::Get().SetScreen(glm::vec2(area.z, area.w), glm::vec2(area.x, area.y));
}

}  // namespace engine
