#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"

namespace game {

// The rule the level's effects share for their pooled elements: the pool is every element among the pool's
// children, an element is free while its object is inactive, and a new one is a deactivated copy of the template
// under the pool's object. Pools grow and never shrink.

// The elements among the pool object's children, inactive ones too, in hierarchy order; the pool's own is left out.
template <class T>
std::vector<engine::Handle<T>> CollectPool(engine::SceneObject& pool) {
  std::vector<engine::Handle<T>> elements;
  for (T* element : pool.GetComponentsInChildren<T>(true)) {
    if (&element->Owner() != &pool) elements.emplace_back(*element);
  }
  return elements;
}

// The free elements in pool order.
template <class T>
std::vector<T*> FreeElements(const std::vector<engine::Handle<T>>& elements) {
  std::vector<T*> free;
  for (const engine::Handle<T>& element : elements) {
    if (element && !element->Owner().ActiveSelf()) free.push_back(element.Get());
  }
  return free;
}

// Bad content that keeps an effect from playing in full, reported with the object's path.
void ReportEffectContent(const engine::SceneObject& object, const char* problem);

// A new element appended to the pool, or null when there is no template to copy; that is reported once, on the
// first miss.
template <class T>
T* GrowPool(const engine::Handle<T>& template_, engine::SceneObject& pool, std::vector<engine::Handle<T>>& elements,
            bool& reported) {
  if (!template_) {
    if (!reported) ReportEffectContent(pool, "every element is busy and no template is set");
    reported = true;
    return nullptr;
  }
  engine::SceneObject& copy = engine::scene::Clone(template_->Owner(), &pool);
  copy.SetActive(false);
  T* element = copy.GetComponent<T>();
  if (element) elements.emplace_back(*element);
  return element;
}

// The first free element, else a new one; null when the pool cannot grow.
template <class T>
T* TakeFromPool(const engine::Handle<T>& template_, engine::SceneObject& pool, std::vector<engine::Handle<T>>& elements,
                bool& reported) {
  for (const engine::Handle<T>& element : elements) {
    if (element && !element->Owner().ActiveSelf()) return element.Get();
  }
  return GrowPool(template_, pool, elements, reported);
}

}  // namespace game
