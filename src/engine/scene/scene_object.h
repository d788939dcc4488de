#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;
class TypeDesc;

// A node of the scene: a name, a transform, children and components in authored order. Only objects attached to the
// world run hooks; a tree being loaded or cloned stays detached until it is complete.
class SceneObject final : public Object {
 public:
  explicit SceneObject(std::string name = "Object");
  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // "Root/Panel/Button", from the top of the tree.
  std::string Path() const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return inWorld_ && activeInHierarchy_; }
  void SetActive(bool active);
  bool InWorld() const { return inWorld_; }
  bool IsDestroying() const { return destroying_; }
  // Kept across scene loads (roots only).
  bool KeptAcrossLoads() const { return kept_; }

  // Transform, local to the parent.
  glm::vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(glm::vec3 position);
  glm::quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(glm::quat rotation);
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);
  glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(glm::vec3 scale);

  // Transform in the world.
  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  glm::vec3 Position() const { return glm::vec3(LocalToWorld()[3]); }
  void SetPosition(glm::vec3 position);
  glm::quat Rotation() const;
  void SetRotation(glm::quat rotation);
  glm::vec3 LossyScale() const;
  glm::vec3 TransformPoint(glm::vec3 point) const { return glm::vec3(LocalToWorld() * glm::vec4(point, 1)); }
  glm::vec3 InverseTransformPoint(glm::vec3 point) const { return glm::vec3(WorldToLocal() * glm::vec4(point, 1)); }
  glm::vec3 TransformDirection(glm::vec3 direction) const { return Rotation() * direction; }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  // Grows whenever this transform or one above it changes.
  std::uint64_t TransformVersion() const;

  // Hierarchy.
  SceneObject* Parent() const { return parent_; }
  // Moves this object under another (or to the world's roots when null), keeping its world transform when asked.
  void SetParent(SceneObject* parent, bool keepWorldTransform = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  // A descendant by a path of names, "Panel/Title"; null when there is none.
  SceneObject* Find(std::string_view path) const;
  // A new child of this object.
  SceneObject& AddChild(std::string name);
  // Takes a detached tree as the last child.
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);

  // Components; searches match base classes and interfaces.
  template <typename T>
  T& AddComponent();
  // Sets fields up before the create and enable hooks run, as a content file would.
  template <typename T, typename Setup>
  T& AddComponent(Setup&& setup);
  Component& AddComponent(const TypeDesc& type);
  Component& AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // Depth first, this object first.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  // Removes the object at the end of the frame.
  void Destroy();

 private:
  friend class World;
  friend class Component;

  void MarkTransformChanged();
  void SetInWorld(bool inWorld);
  std::unique_ptr<SceneObject> Detach();
  void Activate();
  void Deactivate();
  bool ParentActive() const { return !parent_ || (parent_->activeSelf_ && parent_->activeInHierarchy_); }
  template <typename T, typename Visit>
  bool VisitComponents(bool includeInactive, Visit& visit) const;

  std::string name_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
  mutable glm::mat4 localToWorld_{1};
  mutable bool worldDirty_ = true;
  std::uint64_t transformVersion_ = 1;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool inWorld_ = false;
  bool destroying_ = false;
  bool kept_ = false;
};

template <typename T>
T& SceneObject::AddComponent() {
  return static_cast<T&>(AddComponent(std::unique_ptr<Component>(new T())));
}

template <typename T, typename Setup>
T& SceneObject::AddComponent(Setup&& setup) {
  auto component = std::unique_ptr<T>(new T());
  setup(*component);
  return static_cast<T&>(AddComponent(std::unique_ptr<Component>(std::move(component))));
}

template <typename T>
T* SceneObject::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

template <typename T, typename Visit>
bool SceneObject::VisitComponents(bool includeInactive, Visit& visit) const {
  if (!includeInactive && !ActiveInHierarchy() && inWorld_) return false;
  if (!includeInactive && !activeSelf_) return false;
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) {
      if (visit(match)) return true;
    }
  }
  for (const auto& child : children_) {
    if (child->template VisitComponents<T>(includeInactive, visit)) return true;
  }
  return false;
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  auto visit = [&found](T* match) {
    found = match;
    return true;
  };
  VisitComponents<T>(includeInactive, visit);
  return found;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  auto visit = [&found](T* match) {
    found.push_back(match);
    return false;
  };
  VisitComponents<T>(includeInactive, visit);
  return found;
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* object = this; object; object = object->parent_) {
    if (T* match = object->GetComponent<T>()) return match;
  }
  return nullptr;
}

}  // namespace engine
