#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

// The live scene: the root objects, the hooks of their components, and what waits for the frame's end.
// One world per process; tests reset it.
class World {
 public:
  static World& Get();

  // A new root object, in the world and active.
  SceneObject& CreateObject(std::string name);
  // Takes a detached tree (a loaded scene or template) as a root, or under a parent, and activates it.
  SceneObject& Attach(std::unique_ptr<SceneObject> root, SceneObject* parent = nullptr);
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
  void KeepAcrossLoads(SceneObject& root);

  // Destroys every root not kept across loads, attaches the new scene's roots, then tells onSceneLoaded; the new
  // scene's start hooks run at the next frame's start. Asked during a frame (by a hook), the change waits for the
  // frame's end, so that no caller is destroyed under its own feet.
  void ReplaceScene(std::string name, std::vector<std::unique_ptr<SceneObject>> roots);
  const std::string& SceneName() const { return sceneName_; }
  Event<const std::string&> onSceneLoaded;

  // The phases of a frame, in order; the frame loop calls them.
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  // Removes what was destroyed during the frame.
  void FinishFrame();

  void SendFocus(bool focused);
  void SendPause(bool paused);
  // Quit reaches every component before anything is destroyed.
  void SendQuit();

  // Depth first over the roots in order.
  template <typename T>
  T* FindComponent(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> FindComponents(bool includeInactive = false) const;
  // A root or a root's descendant by its full path, "Root/Child/Grandchild"; null when there is none.
  SceneObject* FindObject(std::string_view path) const;

  // Destroys everything at once and forgets all state.
  void Reset();

  // Runs one hook, logging what it throws so that the frame goes on.
  static void Guard(const Component& component, const char* hook, const std::function<void()>& call);

 private:
  friend class SceneObject;
  friend class Component;

  World();
  void Enlist(Component& component);
  void Unlist(Component& component);
  void ScheduleDestroy(Object& object);
  void DestroyNow(SceneObject& object);
  void DestroyNow(Component& component);
  void RunHookList(std::vector<Component*>& list, int skipFlag, void (Component::*hook)(), const char* name);
  std::unique_ptr<SceneObject> DetachRoot(SceneObject& root);

  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<Handle<Component>> pendingStarts_;
  std::vector<Component*> updates_;
  std::vector<Component*> lateUpdates_;
  std::vector<Component*> fixedUpdates_;
  std::vector<Handle<Object>> pendingDestroy_;
  std::string sceneName_;
  bool inFrame_ = false;
  struct PendingScene {
    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
  };
  std::optional<PendingScene> pendingScene_;
};

template <typename T>
T* World::FindComponent(bool includeInactive) const {
  for (const auto& root : roots_) {
    if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> World::FindComponents(bool includeInactive) const {
  std::vector<T*> found;
  for (const auto& root : roots_) {
    std::vector<T*> more = root->GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

}  // namespace engine
