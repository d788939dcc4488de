#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/data/singleton_component.h"
#include "framework/startup/pool/pool.h"

namespace orvix {

// Hands out instances of scene-object templates and takes them back, so that short-lived objects are not made and
// destroyed each time. One pool a template, made on first use, grows by a batch whenever it has no free instance.
// Users never give an instance back: they switch it off when done, and the pool takes back its switched-off
// instances when it runs out of free ones. A registry maps text keys to templates for requests by key.
class PoolSystem : public SingletonComponent<PoolSystem> {
 public:
  static void Reflect(engine::TypeInfo<PoolSystem>& type);

  // Instances made when a pool without free instances is asked for one (5 unless changed).
  static int SizePreload();
  static void SetSizePreload(int size);

  // Registers a template under a key; an entry that already holds this template stays as it is.
  static void SetObject(const std::string& key, engine::SceneObject& source);
  // An instance of the key's template; a key not registered is tried as a template name of the content.
  static engine::SceneObject* RequireObject(const std::string& key);
  // An instance of the content's template of that name, loaded and registered under it on first use.
  static engine::SceneObject* RequireObjectFromResources(const std::string& path);
  // An active instance; null only when preloadCount is below 1 and no instance is free.
  static engine::SceneObject* RequireObject(engine::SceneObject& source);
  static engine::SceneObject* RequireObject(engine::SceneObject& source, int preloadCount);
  // The same for a template given by one of its components: that component of the instance.
  template <typename T>
    requires std::is_base_of_v<engine::Component, T>
  static T* RequireObject(T& component) {
    return ComponentOf<T>(RequireObject(component.Owner()));
  }
  template <typename T>
  static T* RequireObject(engine::SceneObject& source, int preloadCount = SizePreload()) {
    return ComponentOf<T>(RequireObject(source, preloadCount));
  }

  // Gives an instance back to the pool of the template it came from.
  static void ReturnObject(engine::SceneObject& instance);
  template <typename T>
    requires std::is_base_of_v<engine::Component, T>
  static void ReturnObject(T& component) {
    ReturnObject(component.Owner());
  }
  static void ReturnObject(engine::SceneObject& source, engine::SceneObject& instance);

  // Destroys every instance of the template's pool, handed out or not, and forgets the pool.
  static void ReleasePool(engine::SceneObject& source);
  template <typename T>
    requires std::is_base_of_v<engine::Component, T>
  static void ReleasePool(T& component) {
    ReleasePool(component.Owner());
  }
  // Destroys the free instances of every pool; handed-out ones stay.
  static void Cleanup();

  // Authored with the scene; nothing lists the hierarchy, so there is nothing yet to hide pooled instances from.
  bool hideObjectsInHierarchy = false;
  // By the template's key.
  std::map<std::uint64_t, std::unique_ptr<Pool>> pools;
  std::map<std::uint64_t, engine::Handle<engine::SceneObject>> containers;

 private:
  template <typename T>
  static T* ComponentOf(engine::SceneObject* instance) {
    return instance ? instance->GetComponent<T>() : nullptr;
  }
  Pool& PoolOf(engine::SceneObject& source);
  Pool* FindPool(engine::ObjectId source);
  engine::SceneObject& ContainerOf(Pool& pool);
  void Preload(Pool& pool, int size);
  engine::SceneObject* HandOut(engine::SceneObject& source, int preloadCount);
};

}  // namespace orvix
