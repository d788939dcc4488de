#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/process_reset.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace orvix {

// "orvix::PoolSystem": the class's full name, as the objects made for singletons are named.
std::string FullClassName(const std::type_info& type);

// The base of a manager component that exists once: found in the scene or made on demand on its own root object,
// and kept across scene loads. Once one has been destroyed (at shutdown, normally) no new one is made. T is the
// subclass itself; a subclass that overrides Start calls this Start first.
template <typename T>
class SingletonComponent : public engine::Component {
 public:
  // The instance, made on demand; after a destruction it may be null, which callers running at shutdown test.
  static T* Ins();

  void Start() override;
  void OnDestroy() override;

 private:
  struct Slot {
    engine::Handle<T> instance;
    bool quitting = false;
  };
  static Slot& State();
  static void Adopt(T& component);
};

template <typename T>
typename SingletonComponent<T>::Slot& SingletonComponent<T>::State() {
  static engine::ProcessState<Slot> slot;
  return slot.Get();
}

template <typename T>
void SingletonComponent<T>::Adopt(T& component) {
  State().instance = engine::Handle<T>(component);
  engine::SceneObject& owner = component.Owner();
  if (!owner.Parent()) engine::World::Get().KeepAcrossLoads(owner);
}

template <typename T>
T* SingletonComponent<T>::Ins() {
  Slot& slot = State();
  if (T* alive = slot.instance.Get()) return alive;
  if (slot.quitting) return nullptr;
  T* found = engine::World::Get().FindComponent<T>();
  if (!found) {
    engine::SceneObject& object = engine::World::Get().CreateObject("(Singleton) " + FullClassName(typeid(T)));
    found = &object.AddComponent<T>();
  }
  Adopt(*found);
  return found;
}

template <typename T>
void SingletonComponent<T>::Start() {
  if (!State().instance) Adopt(*static_cast<T*>(this));
}

template <typename T>
void SingletonComponent<T>::OnDestroy() {
  State().quitting = true;
}

}  // namespace orvix
