#pragma once

#include <glm/glm.hpp>

namespace engine {

// The part of a window the game fills: all of it from 9:21 to 3:4, and a centred 3:4 area with bars beside it in
// anything wider. (x, y from the bottom left, width, height), drawable pixels.
glm::ivec4 GameArea(glm::ivec2 drawableSize);

// Tells the canvas where the game area is; the app calls it whenever the window's size changes.
void SetScreenArea(glm::ivec2 drawableSize);

}  // namespace engine
