/*
 * Remembers each new instance's rectangle by key, so that a returned one can be moved under the
 * container without the base class's reset of its local position.
 */
#include "framework/startup/pool/rect_transform_pool.h"

namespace orvix {

void RectTransformPool::ReturnToContainer(engine::SceneObject& obj) {
  auto found = rects.find(InstanceKey(obj.Id()));
  // Without a known rectangle or container the instance stays under its present parent.
  if (found == rects.end() || !found->second || !container) return;
  found->second->Owner().SetParent(container.Get(), true);
}

void RectTransformPool::AddNewObject(engine::SceneObject& newObj) {
  Pool::AddNewObject(newObj);
  if (auto* rect = newObj.GetComponent<engine::RectTransform>()) rects[InstanceKey(newObj.Id())] = *rect;
}

void RectTransformPool::CleanUp(engine::ObjectId obj) { rects.erase(InstanceKey(obj)); }

}  // namespace orvix
