#pragma once

#include "engine/scene/component.h"

namespace engine {

class MeshOutline;

// Outlines the object under the pointer: a thin sphere cast from the main camera through the pointer finds the
// nearest collider whose object has a mesh outline, looking through colliders that have none; that outline is
// switched on while every other is off. The pointer over a canvas control highlights nothing.
class PointerHighlight : public Component {
 public:
  static void Reflect(TypeInfo<PointerHighlight>& type);

  void Update() override;
  void OnDisable() override;
  SceneObject* Highlighted() const;

  float radius = 0.1f;
  float maxDistance = 100;

 private:
  void Highlight(MeshOutline* outline);
  MeshOutline* FirstOutlineAlong(glm::vec3 origin, glm::vec3 direction) const;

  Handle<MeshOutline> current_;
};

}  // namespace engine
