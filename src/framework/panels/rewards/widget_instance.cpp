/*
 * Clones a template under a parent and resets the copy's active state, position and scale, leaving
 * the template untouched.
 */
#include "framework/panels/rewards/widget_instance.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"

namespace orvix {

engine::SceneObject& InstantiateWidget(const engine::SceneObject& templateObject, engine::SceneObject& parent) {
  engine::SceneObject& instance = engine::scene::Clone(templateObject, &parent);
  instance.SetActive(true);
  // A canvas object is positioned relative to its anchors, so its anchored position is zeroed
  // rather than its local one.
  if (auto* rect = instance.GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition({0, 0});
  } else {
    instance.SetLocalPosition({0, 0, 0});
  }
  instance.SetLocalScale({1, 1, 1});
  return instance;
}

}  // namespace orvix
