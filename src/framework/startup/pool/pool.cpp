/*
 * Keeps two handle lists, free and handed out, and moves instances between them. TakeFree moves
 * the front of the free list to the handed-out list, ReturnObject moves an instance back, and
 * TakeBackInactive does the same for those found switched off. The handles do not keep objects
 * alive, so both paths drop entries whose object has gone.
 */
#include "framework/startup/pool/pool.h"

#include <algorithm>

namespace orvix {
namespace {

void Remove(std::vector<engine::Handle<engine::SceneObject>>& list, engine::ObjectId id) {
  std::erase_if(list, [id](const auto& handle) { return handle.Id() == id; });
}

bool Contains(const std::vector<engine::Handle<engine::SceneObject>>& list, engine::ObjectId id) {
  return std::ranges::any_of(list, [id](const auto& handle) { return handle.Id() == id; });
}

}  // namespace

// Index 3 with generation 7 gives 3 * 2^32 + 7 = 12884901895. The index is widened before the
// shift so that its bits are not lost.
std::uint64_t InstanceKey(engine::ObjectId id) { return (std::uint64_t{id.index} << 32) | id.generation; }

Pool::Pool(engine::SceneObject& source, engine::SceneObject* container)
    : container(container), source(source), instanceId(source.Id()) {}

std::vector<engine::Handle<engine::SceneObject>> Pool::AllList() const {
  std::vector<engine::Handle<engine::SceneObject>> all = freeObjects;
  all.insert(all.end(), requiredObjects.begin(), requiredObjects.end());
  return all;
}

void Pool::ReturnObject(engine::SceneObject& obj) {
  obj.SetActive(false);
  ReturnToContainer(obj);
  Remove(requiredObjects, obj.Id());
  // A second return of the same instance must not list it twice, or two users would be handed the
  // same object.
  if (!Contains(freeObjects, obj.Id())) freeObjects.emplace_back(obj);
}

void Pool::TakeBackInactive() {
  // Works on a copy, because both branches erase from requiredObjects during the loop.
  std::vector<engine::Handle<engine::SceneObject>> handedOut = requiredObjects;
  for (const auto& instance : handedOut) {
    engine::SceneObject* obj = instance.Get();
    if (!obj || obj->IsDestroying()) {
      Remove(requiredObjects, instance.Id());
      CleanUp(instance.Id());
    } else if (!obj->ActiveSelf()) {
      ReturnObject(*obj);
    }
  }
}

engine::SceneObject* Pool::TakeFree() {
  while (!freeObjects.empty()) {
    // Copied before the erase, which would leave a reference to the front dangling.
    engine::Handle<engine::SceneObject> oldest = freeObjects.front();
    freeObjects.erase(freeObjects.begin());
    engine::SceneObject* obj = oldest.Get();
    if (obj && !obj->IsDestroying()) {
      requiredObjects.push_back(oldest);
      return obj;
    }
    // Destroyed by someone while it waited.
    CleanUp(oldest.Id());
  }
  return nullptr;
}

void Pool::ReturnToContainer(engine::SceneObject& obj) {
  if (engine::SceneObject* box = container.Get()) obj.SetParent(box, false);
  // Local zero puts the instance exactly where its container stands.
  obj.SetLocalPosition(glm::vec3(0));
}

void Pool::AddNewObject(engine::SceneObject& newObj) { freeObjects.emplace_back(newObj); }

// The base keeps nothing beyond the two lists, which the callers update themselves.
void Pool::CleanUp(engine::ObjectId) {}

}  // namespace orvix
