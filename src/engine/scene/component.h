#pragma once

#include "engine/core/object.h"
#include "engine/core/reflection.h"

namespace engine {

class SceneObject;

// Behaviour attached to a scene object. Hooks, in the order they come: create and enable inside the call that adds
// or activates; start once, before the first update; update, late update and fixed update each frame while active
// and enabled; disable; destroy at the frame's end. Fields are loaded before create.
class Component : public Object {
 public:
  static void Reflect(TypeInfo<Component>& type);

  SceneObject& Owner() const { return *owner_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;

  // Ends every routine this component hosts.
  void StopAllRoutines();
  // Removes the component at the end of the frame.
  void Destroy();

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { skips_ |= kSkipUpdate; }
  virtual void LateUpdate() { skips_ |= kSkipLateUpdate; }
  virtual void FixedUpdate() { skips_ |= kSkipFixedUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnAppFocus(bool) {}
  virtual void OnAppPause(bool) {}
  virtual void OnAppQuit() {}

 private:
  friend class SceneObject;
  friend class World;

  // The base hooks mark themselves the first time they run, so that the world stops calling them.
  static constexpr int kSkipUpdate = 1, kSkipLateUpdate = 2, kSkipFixedUpdate = 4;

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool destroying_ = false;
  int skips_ = 0;
};

}  // namespace engine

#include "engine/scene/scene_object.h"

namespace engine {

template <typename T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace engine
