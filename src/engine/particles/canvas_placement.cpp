#include "engine/particles/canvas_placement.h"

#include "engine/canvas/canvas.h"

namespace engine {

bool InCanvas(const SceneObject& object) {
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    if (above->GetComponent<Canvas>()) return true;
  }
  return false;
}

}  // namespace engine
