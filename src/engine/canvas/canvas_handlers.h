#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

// Whether the object is active and has an enabled component of handler type H.
template <typename H>
bool HasHandler(const SceneObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  for (const auto& component : object.Components()) {
    if (component->Enabled() && dynamic_cast<H*>(component.get())) return true;
  }
  return false;
}

// The object itself or its nearest ancestor with a handler of type H; null when there is none.
template <typename H>
SceneObject* FindHandlerUp(SceneObject* from) {
  for (SceneObject* object = from; object; object = object->Parent()) {
    if (HasHandler<H>(*object)) return object;
  }
  return nullptr;
}

// Calls call(handler) on every enabled handler of type H on the object; what one throws is logged and the
// others still hear of it.
template <typename H, typename Call>
void SendToHandlers(SceneObject* object, Call call) {
  if (!object) return;
  std::vector<Handle<Component>> targets;
  for (const auto& component : object->Components()) {
    if (component->Enabled() && dynamic_cast<H*>(component.get())) targets.emplace_back(*component);
  }
  for (const Handle<Component>& target : targets) {
    Component* alive = target.Get();
    if (!alive || !alive->IsActiveAndEnabled()) continue;
    World::Guard(*alive, "pointer event", [alive, &call] { call(*dynamic_cast<H*>(alive)); });
  }
}

}  // namespace engine
