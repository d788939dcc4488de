#pragma once

#include "engine/scene/component.h"

namespace engine {

// Settings for a whole subtree: its alpha multiplies down through the groups below, interactable switches its
// buttons and fields off, and without blocksRaycasts taps pass through everything in it to what lies beneath.
// A group that ignores its parent groups starts afresh.
class CanvasGroup : public Component {
 public:
  static void Reflect(TypeInfo<CanvasGroup>& type);

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// What the groups at and above an object say for it.
float GroupAlpha(const SceneObject& object);
bool GroupInteractable(const SceneObject& object);
bool GroupBlocksRaycasts(const SceneObject& object);

}  // namespace engine
