/*
 * Keeps the tree of scene objects consistent while it is built, moved, switched on and off and
 * torn down. Each object owns its children and components and points back at its parent without
 * owning it. Transform setters end in MarkTransformChanged, which marks the subtree stale, and
 * LocalToWorld rebuilds a matrix when next asked. Adopt and SetParent link the object first, then
 * update its world and active flags, and only then let Activate or Deactivate enlist or unlist
 * components with the World.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/field_codec.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
  // Children first, then components, so that nothing below outlives what it hangs from.
  children_.clear();
  components_.clear();
}

std::string SceneObject::Path() const {
  std::string path = name_;
  for (const SceneObject* above = parent_; above; above = above->parent_) path = above->name_ + "/" + path;
  return path;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flags change: comparing before with after keeps components from being enlisted
  // when an object under an inactive parent is toggled.
  bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  activeInHierarchy_ = active && ParentActive();
  if (!inWorld_) return;
  if (!wasActive && ActiveInHierarchy()) Activate();
  if (wasActive && !ActiveInHierarchy()) Deactivate();
}

void SceneObject::Activate() {
  // Enlist can run hooks that destroy, deactivate or extend this object; hence the handle, the
  // check before each step, and indexes, which survive a growing vector.
  Handle<SceneObject> self(this);
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (!self || !ActiveInHierarchy()) return;
    World::Get().Enlist(*components_[i]);
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (!self || !ActiveInHierarchy()) return;
    SceneObject& child = *children_[i];
    if (!child.activeSelf_) continue;
    child.activeInHierarchy_ = true;
    child.Activate();
  }
}

void SceneObject::Deactivate() {
  activeInHierarchy_ = false;
  for (std::size_t i = 0; i < components_.size(); ++i) World::Get().Unlist(*components_[i]);
  for (std::size_t i = 0; i < children_.size(); ++i) {
    SceneObject& child = *children_[i];
    if (child.activeInHierarchy_) child.Deactivate();
  }
}

void SceneObject::SetInWorld(bool inWorld) {
  inWorld_ = inWorld;
  for (auto& child : children_) child->SetInWorld(inWorld);
}

void SceneObject::MarkTransformChanged() {
  // No early exit for an object that is already stale: the version has to grow on every change,
  // here and below.
  worldDirty_ = true;
  ++transformVersion_;
  for (auto& child : children_) child->MarkTransformChanged();
}

std::uint64_t SceneObject::TransformVersion() const { return transformVersion_; }

void SceneObject::SetLocalPosition(glm::vec3 position) {
  localPosition_ = position;
  MarkTransformChanged();
}

void SceneObject::SetLocalRotation(glm::quat rotation) {
  localRotation_ = glm::normalize(rotation);
  MarkTransformChanged();
}

glm::vec3 SceneObject::LocalEulerAngles() const { return QuatToEulerDegrees(localRotation_); }

void SceneObject::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(EulerDegreesToQuat(degrees)); }

void SceneObject::SetLocalScale(glm::vec3 scale) {
  localScale_ = scale;
  MarkTransformChanged();
}

const glm::mat4& SceneObject::LocalToWorld() const {
  if (worldDirty_) {
    // Scale applies first, then rotation, then translation: unrotated, with scale 2 and position
    // (10, 0, 0), local (1, 0, 0) lands at (12, 0, 0).
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    worldDirty_ = false;
  }
  return localToWorld_;
}

void SceneObject::SetPosition(glm::vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

glm::quat SceneObject::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void SceneObject::SetRotation(glm::quat rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

// Multiplied axis by axis without regard to rotation, so under a turned, unevenly scaled parent it
// is only an approximation.
glm::vec3 SceneObject::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

void SceneObject::SetParent(SceneObject* parent, bool keepWorldTransform) {
  if (parent == parent_) return;
  for (SceneObject* above = parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error("cannot move " + name_ + " under itself");
  }
  // A detached root is owned by whoever holds its unique_ptr, so Detach could not take it from the
  // world's roots.
  if (!parent_ && !inWorld_) throw std::logic_error("a detached tree joins another by Adopt");
  // Read while the old parent is still linked, since all three depend on it.
  glm::vec3 position = Position();
  glm::quat rotation = Rotation();
  glm::vec3 scale = LossyScale();
  bool wasActive = ActiveInHierarchy();
  std::unique_ptr<SceneObject> self = Detach();
  if (parent) {
    parent->children_.push_back(std::move(self));
    parent_ = parent;
    SetInWorld(parent->inWorld_);
  } else {
    World::Get().roots_.push_back(std::move(self));
    SetInWorld(true);
  }
  if (keepWorldTransform) {
    SetPosition(position);
    SetRotation(rotation);
    glm::vec3 above = parent_ ? parent_->LossyScale() : glm::vec3(1);
    // Divides by the size of the scale above and puts its sign back: world 6 under -2 gives 6 / 2
    // * -1 = -3, and -3 * -2 is 6 again. An axis of 0 above gives 0 rather than infinity.
    SetLocalScale(scale / glm::max(glm::abs(above), glm::vec3(1e-6f)) * glm::sign(above));
  }
  // Needed even when no setter ran: cached matrices may still hold the old parent's transform.
  MarkTransformChanged();
  activeInHierarchy_ = activeSelf_ && ParentActive();
  if (!wasActive && ActiveInHierarchy()) Activate();
  if (wasActive && !ActiveInHierarchy()) Deactivate();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  if (!parent_) return World::Get().DetachRoot(*this);
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : World::Get().roots_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : World::Get().roots_;
  int from = SiblingIndex();
  int last = static_cast<int>(siblings.size()) - 1;
  // An index out of range means last. The target counts places after the removal: moving A of A B
  // C D to 2 leaves B C D, then gives B C A D.
  int to = index < 0 || index > last ? last : index;
  if (from == to || siblings.empty()) return;
  std::unique_ptr<SceneObject> self = std::move(siblings[static_cast<std::size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(self));
}

// Takes the first child of each name without backtracking, so a later child of the same name is
// not searched. An empty path returns this object.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty() && at) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    // The last name needs its own case: npos + 1 wraps to 0 and would hand back the same name
    // instead of ending the walk.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const SceneObject* next = nullptr;
    for (const auto& child : at->children_) {
      if (child->name_ == name) {
        next = child.get();
        break;
      }
    }
    at = next;
  }
  return const_cast<SceneObject*>(at);
}

SceneObject& SceneObject::AddChild(std::string name) { return Adopt(std::make_unique<SceneObject>(std::move(name))); }

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  SceneObject& adopted = *child;
  child->parent_ = this;
  children_.push_back(std::move(child));
  adopted.MarkTransformChanged();
  adopted.SetInWorld(inWorld_);
  adopted.activeInHierarchy_ = adopted.activeSelf_ && adopted.ParentActive();
  // Under a detached parent this is false, so nothing is enlisted until the finished tree joins
  // the world.
  if (adopted.ActiveInHierarchy()) adopted.Activate();
  return adopted;
}

Component& SceneObject::AddComponent(const TypeDesc& type) {
  if (!type.makeObject) throw std::logic_error("cannot make a " + type.name);
  std::unique_ptr<Object> made = type.makeObject();
  auto* component = dynamic_cast<Component*>(made.get());
  if (!component) throw std::logic_error(type.name + " is not a component");
  // Released only once the cast has succeeded; on the throw above, the object is still owned by
  // made and deleted with it.
  made.release();
  return AddComponent(std::unique_ptr<Component>(component));
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *component;
  // Owner and list entry come before Enlist, whose hooks may use them. On an inactive object,
  // Activate enlists the component later.
  added.owner_ = this;
  components_.push_back(std::move(component));
  if (ActiveInHierarchy()) World::Get().Enlist(added);
  return added;
}

void SceneObject::Destroy() { World::Get().ScheduleDestroy(*this); }

}  // namespace engine
