#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace engine {

// One drawn copy of a mesh, as the mesh programs read it.
struct MeshInstance {
  glm::mat4 model{1};
  glm::vec4 color{1};
  glm::vec4 frontPicture{0};
  glm::vec4 backPicture{0};
  glm::vec4 extra{0};  // x: receives shadow, y: outline width
  glm::vec4 outlineColor{0};
};

}  // namespace engine
