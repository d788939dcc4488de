#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/scene_object.h"

namespace orvix {

// A key for maps by an object's engine identity.
std::uint64_t InstanceKey(engine::ObjectId id);

// The instances of one template: free ones, oldest first, and the ones handed out.
class Pool {
 public:
  // Far out of view, where new instances and containers wait.
  static constexpr glm::vec3 s_initPosition{-5000.f, -5000.f, -5000.f};

  Pool(engine::SceneObject& source, engine::SceneObject* container);
  virtual ~Pool() = default;

  int FreeCount() const { return static_cast<int>(freeObjects.size()); }
  const std::vector<engine::Handle<engine::SceneObject>>& FreeList() const { return freeObjects; }
  // Free instances, then handed-out ones.
  std::vector<engine::Handle<engine::SceneObject>> AllList() const;

  // Deactivates the instance and keeps it for the next request.
  void ReturnObject(engine::SceneObject& obj);
  // Returns handed-out instances that their users have switched off, and forgets destroyed ones.
  void TakeBackInactive();
  // The oldest free instance, moved to the handed-out list; null when none is free.
  engine::SceneObject* TakeFree();

  virtual void ReturnToContainer(engine::SceneObject& obj);
  virtual void AddNewObject(engine::SceneObject& newObj);
  // Forgets what the pool keeps of an instance that is gone or going.
  virtual void CleanUp(engine::ObjectId obj);

  std::vector<engine::Handle<engine::SceneObject>> freeObjects;
  std::vector<engine::Handle<engine::SceneObject>> requiredObjects;
  engine::Handle<engine::SceneObject> container;
  engine::Handle<engine::SceneObject> source;
  engine::ObjectId instanceId;
};

}  // namespace orvix
