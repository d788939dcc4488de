#include "framework/foundation/scene/scene_object_ext.h"

#include "engine/core/routine.h"
#include "engine/core/wait.h"

namespace orvix {
namespace {

// Hosted by the component, so it dies with the component's object.
engine::Routine DelayNextFrame([[maybe_unused]] engine::Component& host, std::function<void()> action) {
  co_await engine::NextFrame();
  action();
}

}  // namespace

namespace SceneObjectExt {

std::vector<engine::SceneObject*> FindAllChildren(const engine::SceneObject& sceneObject) {
  std::vector<engine::SceneObject*> children;
  children.reserve(sceneObject.Children().size());
  for (const auto& child : sceneObject.Children()) children.push_back(child.get());
  return children;
}

engine::SceneObject* Find(const engine::SceneObject& sceneObject, std::string_view name) {
  return sceneObject.Find(name);
}

void Destroy(engine::Component& component) { component.Owner().Destroy(); }

void CallInNextFrame(engine::Component& component, std::function<void()> action) {
  DelayNextFrame(component, std::move(action));
}

void RemoveAllChildren(engine::SceneObject& sceneObject) {
  // Listed first: destroying must not disturb the walk.
  for (engine::SceneObject* child : FindAllChildren(sceneObject)) child->Destroy();
}

void RemoveAllChildren(engine::Component& component) { RemoveAllChildren(component.Owner()); }

void RemoveAllComponents(engine::SceneObject& sceneObject) {
  std::vector<engine::Component*> components;
  for (const auto& component : sceneObject.Components()) components.push_back(component.get());
  for (engine::Component* component : components) component->Destroy();
}

}  // namespace SceneObjectExt

namespace TransformExtension {

std::vector<engine::SceneObject*> FindAllChildren(const engine::SceneObject& transform) {
  return SceneObjectExt::FindAllChildren(transform);
}

void RemoveAllChildren(engine::SceneObject& transform) { SceneObjectExt::RemoveAllChildren(transform); }

void RemoveChild(engine::SceneObject& transform, std::string_view name) {
  if (engine::SceneObject* child = transform.Find(name)) child->Destroy();
}

}  // namespace TransformExtension

}  // namespace orvix
