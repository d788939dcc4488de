#pragma once

#include "engine/scene/component.h"

namespace engine {

class MeshOutline;

// Outlines the object under the pointer: a thin sphere cast from the main camera through the pointer finds the
// nearest moving body, and its mesh outline, when it has one, is switched on while every other is off. The pointer over
// a canvas control highlights nothing.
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

  Handle<MeshOutline> current_;
};

}  // namespace engine
