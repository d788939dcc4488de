#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace orvix {

// Helpers over scene objects. Removals are the deferred kind the running game uses: what they remove is still in
// place until the frame ends, so a container cleared and refilled in one frame briefly holds both.
namespace SceneObjectExt {

// The direct children, in sibling order.
std::vector<engine::SceneObject*> FindAllChildren(const engine::SceneObject& sceneObject);
// A descendant by name or by a path of names; null when there is none.
engine::SceneObject* Find(const engine::SceneObject& sceneObject, std::string_view name);
// Destroys the component's whole object.
void Destroy(engine::Component& component);
// Calls the action once, in the next frame, as a routine of the component: a deactivated or destroyed object never
// sees it.
void CallInNextFrame(engine::Component& component, std::function<void()> action);
void RemoveAllChildren(engine::SceneObject& sceneObject);
void RemoveAllChildren(engine::Component& component);
// Every component goes; the object's transform is part of the object here, so there is nothing to spare.
void RemoveAllComponents(engine::SceneObject& sceneObject);

template <typename T>
void RemoveAllComponents(engine::SceneObject& sceneObject) {
  for (T* component : sceneObject.GetComponents<T>()) component->Destroy();
}

template <typename T>
void RemoveComponent(engine::SceneObject& sceneObject) {
  if (T* component = sceneObject.GetComponent<T>()) component->Destroy();
}

}  // namespace SceneObjectExt

// The same helpers seen from a node of the hierarchy; a scene object is its own transform in this engine.
namespace TransformExtension {

std::vector<engine::SceneObject*> FindAllChildren(const engine::SceneObject& transform);
void RemoveAllChildren(engine::SceneObject& transform);
// Destroys the child found by name or path; nothing when there is none.
void RemoveChild(engine::SceneObject& transform, std::string_view name);

}  // namespace TransformExtension

}  // namespace orvix
