/*
 * Requests by key resolve to a template through the process-wide registry, then go through the
 * PoolSystem instance to that template's pool. HandOut first reuses switched-off instances, then
 * clones a batch, and records which template the instance came from. ReturnObject reads that
 * record to find the pool again. Pools and containers belong to the component and share the
 * template's InstanceKey, while the registry lives apart from it.
 */
#include "framework/startup/pool/pool_system.h"

#include <exception>

#include "engine/assets/content_files.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/scene/scene_loader.h"
#include "framework/startup/pool/rect_transform_pool.h"

namespace orvix {
namespace {

constexpr int kDefaultSizePreload = 5;

// What outlives the pool system's object: the key registry, the template of every handed-out instance, and the
// templates loaded from the content, which live detached, outside the scene.
struct PoolRegistry {
  int sizePreload = kDefaultSizePreload;
  std::map<std::string, engine::Handle<engine::SceneObject>, std::less<>> cachedObjects;
  // From an instance's key to its template; written by HandOut, erased by ReturnObject and
  // ReleasePool.
  std::unordered_map<std::uint64_t, engine::Handle<engine::SceneObject>> templateObjectMaps;
  // Owns the loaded templates; cachedObjects holds only handles to them.
  std::map<std::string, std::shared_ptr<engine::SceneObject>, std::less<>> loadedTemplates;
};

PoolRegistry& Registry() {
  static engine::ProcessState<PoolRegistry> registry;
  return registry.Get();
}

// Null when the content has no such template; a broken one is also reported as the content fault it is.
std::shared_ptr<engine::SceneObject> LoadTemplate(const std::string& path) {
  // Checked first so that a missing template is left for the caller to report, while a failed
  // build is logged here with its cause.
  if (!engine::content::Find("templates/" + path + ".json")) return nullptr;
  try {
    return engine::scene::BuildTemplate(path);
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
    return nullptr;
  }
}

}  // namespace

void PoolSystem::Reflect(engine::TypeInfo<PoolSystem>& type) {
  type.Field("hideObjectsInHierarchy", &PoolSystem::hideObjectsInHierarchy);
}

int PoolSystem::SizePreload() { return Registry().sizePreload; }

void PoolSystem::SetSizePreload(int size) { Registry().sizePreload = size; }

void PoolSystem::SetObject(const std::string& key, engine::SceneObject& source) {
  // A new key starts with an empty handle, and a different template under a known key replaces the
  // old one without touching the old one's pool.
  engine::Handle<engine::SceneObject>& entry = Registry().cachedObjects[key];
  if (entry.Id() != source.Id()) entry = source;
}

engine::SceneObject* PoolSystem::RequireObject(const std::string& key) {
  auto& cached = Registry().cachedObjects;
  // An entry whose template has been destroyed counts as not registered and falls through to the
  // content.
  if (auto found = cached.find(key); found != cached.end() && found->second) return RequireObject(*found->second);
  engine::SceneObject* instance = RequireObjectFromResources(key);
  if (!instance) engine::LogError("Call SetObject first to make pool for key '{}'", key);
  return instance;
}

engine::SceneObject* PoolSystem::RequireObjectFromResources(const std::string& path) {
  PoolRegistry& registry = Registry();
  auto found = registry.cachedObjects.find(path);
  if (found == registry.cachedObjects.end() || !found->second) {
    std::shared_ptr<engine::SceneObject> source = LoadTemplate(path);
    if (!source) {
      engine::LogError("PoolSystem failed to load \"{}\" . Make sure it's in a \"Resources\" folder.", path);
      return nullptr;
    }
    // Must hold the template before this function returns, since the local pointer is otherwise
    // its only owner here.
    registry.loadedTemplates[path] = source;
    SetObject(path, *source);
    // Looked up again because the earlier iterator may be the end of the map.
    found = registry.cachedObjects.find(path);
  }
  return RequireObject(*found->second);
}

engine::SceneObject* PoolSystem::RequireObject(engine::SceneObject& source) {
  return RequireObject(source, SizePreload());
}

engine::SceneObject* PoolSystem::RequireObject(engine::SceneObject& source, int preloadCount) {
  PoolSystem* system = Ins();
  return system ? system->HandOut(source, preloadCount) : nullptr;
}

engine::SceneObject* PoolSystem::HandOut(engine::SceneObject& source, int preloadCount) {
  Pool& pool = PoolOf(source);
  // Taking back comes before cloning, so the pool grows only when every handed-out instance is
  // still in use. With a batch of 5, the sixth request reuses an instance that was switched off;
  // if all five are active, it clones five more and leaves four free.
  if (pool.FreeCount() == 0 && !pool.requiredObjects.empty()) pool.TakeBackInactive();
  if (pool.FreeCount() == 0) Preload(pool, preloadCount);
  engine::SceneObject* instance = pool.TakeFree();
  // Reached with null when preloadCount is below 1 and nothing was free, as Preload then clones
  // nothing.
  if (!instance) return nullptr;
  instance->SetActive(true);
  // Written on each hand-out, because ReturnObject erases the entry.
  Registry().templateObjectMaps[InstanceKey(instance->Id())] = source;
  return instance;
}

Pool& PoolSystem::PoolOf(engine::SceneObject& source) {
  // The kind of pool is settled once, on the template's first request. The container stays null
  // until the first Preload sets it through ContainerOf.
  std::unique_ptr<Pool>& pool = pools[InstanceKey(source.Id())];
  if (!pool) {
    if (source.GetComponent<engine::RectTransform>()) {
      pool = std::make_unique<RectTransformPool>(source, nullptr);
    } else {
      pool = std::make_unique<Pool>(source, nullptr);
    }
  }
  return *pool;
}

Pool* PoolSystem::FindPool(engine::ObjectId source) {
  auto found = pools.find(InstanceKey(source));
  return found == pools.end() ? nullptr : found->second.get();
}

engine::SceneObject& PoolSystem::ContainerOf(Pool& pool) {
  // The container is found by the template's key, so a pool made again after ReleasePool reuses
  // the one left behind.
  engine::Handle<engine::SceneObject>& container = containers[InstanceKey(pool.instanceId)];
  if (!container || container->IsDestroying()) {
    // A template named "Coin" gets a container named "Coins"; one already destroyed gives "Pools".
    std::string name = (pool.source ? pool.source->Name() : std::string("Pool")) + "s";
    container = Owner().AddChild(std::move(name));
  }
  container->SetPosition(Pool::s_initPosition);
  pool.container = container;
  return *container;
}

void PoolSystem::Preload(Pool& pool, int size) {
  engine::SceneObject& container = ContainerOf(pool);
  if (!pool.source) return;
  for (int i = 0; i < size; ++i) {
    engine::SceneObject& instance = engine::scene::Clone(*pool.source, &container);
    instance.SetPosition(Pool::s_initPosition);
    instance.SetRotation(glm::quat(1, 0, 0, 0));
    // Instances wait inactive in the free list; HandOut activates them.
    instance.SetActive(false);
    pool.AddNewObject(instance);
  }
}

void PoolSystem::ReturnObject(engine::SceneObject& instance) {
  auto& maps = Registry().templateObjectMaps;
  auto found = maps.find(InstanceKey(instance.Id()));
  // A second return of the same instance ends here, its entry having been erased by the first.
  if (found == maps.end()) {
    engine::LogWarning("PoolSystem: {} is not in the template map", instance.Name());
    return;
  }
  // Copied out first, since the erase destroys the entry it is read from.
  engine::Handle<engine::SceneObject> source = found->second;
  maps.erase(found);
  if (source) ReturnObject(*source, instance);
}

// The instance must come from this template's pool, as only the template is looked up. One that
// the pool has already taken back is not listed twice.
void PoolSystem::ReturnObject(engine::SceneObject& source, engine::SceneObject& instance) {
  PoolSystem* system = Ins();
  if (!system) return;
  Pool* pool = system->FindPool(source.Id());
  if (!pool) {
    engine::LogWarning("Object with Id: {} does not have pool", InstanceKey(source.Id()));
    return;
  }
  pool->ReturnObject(instance);
}

void PoolSystem::ReleasePool(engine::SceneObject& source) {
  PoolSystem* system = Ins();
  if (!system) return;
  auto found = system->pools.find(InstanceKey(source.Id()));
  if (found == system->pools.end()) return;
  // AllList gives a copy, so destroying instances cannot disturb the loop through the pool's own
  // lists.
  for (const auto& instance : found->second->AllList()) {
    // With the entry gone, a late ReturnObject of this instance only logs a warning.
    Registry().templateObjectMaps.erase(InstanceKey(instance.Id()));
    if (instance) instance->Destroy();
  }
  system->pools.erase(found);
}

void PoolSystem::Cleanup() {
  PoolSystem* system = Ins();
  if (!system) return;
  // Containers and pools share keys; a container whose pool was released is passed over.
  for (const auto& [key, container] : system->containers) {
    auto found = system->pools.find(key);
    if (found == system->pools.end()) continue;
    Pool* pool = found->second.get();
    // Instances their users have switched off become free here and are destroyed with the rest.
    pool->TakeBackInactive();
    for (const auto& instance : pool->freeObjects) {
      pool->CleanUp(instance.Id());
      if (instance) instance->Destroy();
    }
    // The pool itself stays, and its next request clones a new batch.
    pool->freeObjects.clear();
  }
}

}  // namespace orvix
