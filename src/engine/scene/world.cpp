/*
 * Owns the root objects and drives their components' hooks through a frame. Enlist queues an
 * enabled component for Start and puts it in the update lists; the Run methods walk those, and
 * FinishFrame then destroys what was scheduled, compacts the lists and carries out a waiting scene
 * change. RunStarts raises inFrame_ and FinishFrame lowers it, so a frame needs both calls. The
 * lists hold raw pointers, so destroying a component must null its entries before its memory goes.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace engine {
namespace {

// Tells the scheduler whether a host's work may run: a component needs an active owner, though its
// own enabled flag is not consulted; another object needs only to exist.
bool HostMayRun(ObjectId id) {
  Object* object = FindObject(id);
  if (auto* component = dynamic_cast<Component*>(object)) return component->Owner().ActiveInHierarchy();
  return object != nullptr;
}

const char* kListNames[] = {"update", "late update", "fixed update"};

}  // namespace

World& World::Get() {
  static World world;
  return world;
}

World::World() { scheduler::SetHostCheck(HostMayRun); }

void World::Guard(const Component& component, const char* hook, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    const TypeDesc* type = types::OfObject(component);
    LogError("{} of {} on {} failed: {}", hook, type ? type->name : "a component", component.Owner().Path(),
             error.what());
  } catch (...) {
    LogError("{} of a component on {} failed", hook, component.Owner().Path());
  }
}

SceneObject& World::CreateObject(std::string name) { return Attach(std::make_unique<SceneObject>(std::move(name))); }

SceneObject& World::Attach(std::unique_ptr<SceneObject> root, SceneObject* parent) {
  if (parent) return parent->Adopt(std::move(root));
  // Taken before the move below, which leaves root null.
  SceneObject& attached = *root;
  roots_.push_back(std::move(root));
  attached.SetInWorld(true);
  attached.MarkTransformChanged();
  // A root has no parent to inherit from, so its own switch alone decides. This must be set before
  // the check that activates it.
  attached.activeInHierarchy_ = attached.activeSelf_;
  if (attached.ActiveInHierarchy()) attached.Activate();
  return attached;
}

void World::KeepAcrossLoads(SceneObject& root) {
  // ReplaceScene reads kept_ on roots only, so a mark on a descendant would have no effect.
  SceneObject* top = &root;
  while (top->Parent()) top = top->Parent();
  top->kept_ = true;
}

// Hands ownership to the caller and runs no hooks; the pointer must be kept if the tree is to live
// on.
std::unique_ptr<SceneObject> World::DetachRoot(SceneObject& root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&root](const auto& r) { return r.get() == &root; });
  if (it == roots_.end()) throw std::logic_error(root.Name() + " is not a root of the world");
  std::unique_ptr<SceneObject> detached = std::move(*it);
  roots_.erase(it);
  return detached;
}

void World::ReplaceScene(std::string name, std::vector<std::unique_ptr<SceneObject>> roots) {
  // A second request in the same frame replaces the first, whose roots are freed without ever
  // being attached.
  if (inFrame_) {
    pendingScene_ = PendingScene{std::move(name), std::move(roots)};
    return;
  }
  // Collected first because DestroyNow takes each root out of roots_, which would break a loop
  // over it.
  std::vector<SceneObject*> old;
  for (const auto& root : roots_) {
    if (!root->kept_) old.push_back(root.get());
  }
  for (SceneObject* root : old) DestroyNow(*root);
  sceneName_ = std::move(name);
  for (auto& root : roots) Attach(std::move(root));
  onSceneLoaded.Raise(sceneName_);
}

void World::Enlist(Component& component) {
  if (!component.created_) {
    component.created_ = true;
    Guard(component, "create", [&component] { component.OnCreate(); });
    // OnCreate may have switched its own object off, and then enabling waits for the next
    // activation.
    if (!component.Owner().ActiveInHierarchy()) return;
  }
  // enableCalled_ pairs the hooks: OnEnable cannot run twice without an OnDisable between them.
  if (!component.enabled_ || component.enableCalled_ || component.destroying_) return;
  component.enableCalled_ = true;
  Guard(component, "enable", [&component] { component.OnEnable(); });
  if (!component.started_) pendingStarts_.emplace_back(&component);
  std::vector<Component*>* lists[] = {&updates_, &lateUpdates_, &fixedUpdates_};
  const int flags[] = {Component::kSkipUpdate, Component::kSkipLateUpdate, Component::kSkipFixedUpdate};
  for (int i = 0; i < 3; ++i) {
    if (component.skips_ & flags[i]) continue;
    // Unlist leaves entries in place, so a component that was disabled and enabled again may still
    // be listed; a second entry would run its hook twice a frame.
    if (std::find(lists[i]->begin(), lists[i]->end(), &component) == lists[i]->end()) {
      lists[i]->push_back(&component);
    }
  }
}

// The update lists are not touched here: RunHookList passes over entries whose enableCalled_ is
// false.
void World::Unlist(Component& component) {
  if (component.enableCalled_) {
    component.enableCalled_ = false;
    Guard(component, "disable", [&component] { component.OnDisable(); });
  }
  scheduler::StopHost(component.Id());
}

void World::RunStarts() {
  inFrame_ = true;
  // Swapped out so that components enabled by a Start hook queue for the next frame instead of
  // growing the list being walked.
  std::vector<Handle<Component>> starting;
  starting.swap(pendingStarts_);
  for (const Handle<Component>& handle : starting) {
    Component* component = handle.Get();
    // Enabling, disabling and enabling before the first start queues a component twice; started_
    // stops the second entry. One that is disabled now is dropped, and Enlist queues it again
    // later.
    if (!component || component->started_ || !component->enableCalled_) continue;
    component->started_ = true;
    Guard(*component, "start", [component] { component->Start(); });
  }
}

void World::RunHookList(std::vector<Component*>& list, int skipFlag, void (Component::*hook)(), const char* name) {
  // Hooks may append to the list, so it is walked by index up to the old size. With 5 entries at
  // the start, a sixth added by a hook first runs in the next pass.
  std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = list[i];
    if (!component) continue;
    if (!component->enableCalled_ || !component->started_) continue;
    Guard(*component, name, [component, hook] { (component->*hook)(); });
    // A component whose skip flag is set by now gives up its slot. It is nulled, not erased, to
    // keep the other indexes steady.
    if (component->skips_ & skipFlag) list[i] = nullptr;
  }
}

void World::RunFixedUpdates() {
  RunHookList(fixedUpdates_, Component::kSkipFixedUpdate, &Component::FixedUpdate, kListNames[2]);
}
void World::RunUpdates() { RunHookList(updates_, Component::kSkipUpdate, &Component::Update, kListNames[0]); }
void World::RunLateUpdates() {
  RunHookList(lateUpdates_, Component::kSkipLateUpdate, &Component::LateUpdate, kListNames[1]);
}

void World::ScheduleDestroy(Object& object) {
  // The destroying_ flag lets repeated requests for one object queue it once, and Enlist refuses a
  // component that carries it.
  if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
    if (sceneObject->destroying_) return;
    sceneObject->destroying_ = true;
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    if (component->destroying_) return;
    component->destroying_ = true;
  }
  pendingDestroy_.emplace_back(&object);
}

void World::DestroyNow(Component& component) {
  SceneObject& owner = component.Owner();
  if (owner.ActiveInHierarchy()) Unlist(component);
  // Unlist is skipped under an inactive owner, so the component's scheduled work is stopped here
  // as well.
  scheduler::StopHost(component.Id());
  if (component.created_) Guard(component, "destroy", [&component] { component.OnDestroy(); });
  for (auto* list : {&updates_, &lateUpdates_, &fixedUpdates_})
    std::replace(list->begin(), list->end(), &component, static_cast<Component*>(nullptr));
  auto& components = owner.components_;
  auto it = std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &component; });
  // Frees the component; the reference is dangling from here on.
  if (it != components.end()) components.erase(it);
}

void World::DestroyNow(SceneObject& object) {
  // Disable hooks come first, while the whole tree still stands.
  if (object.ActiveInHierarchy()) object.Deactivate();
  std::vector<Component*> dying;
  std::vector<SceneObject*> stack{&object};
  // Gathers the subtree before any destroy hook runs. A parent precedes its children and siblings
  // come last to first: A with children B and C gives A, C, B.
  while (!stack.empty()) {
    SceneObject* at = stack.back();
    stack.pop_back();
    at->destroying_ = true;
    for (const auto& component : at->components_) dying.push_back(component.get());
    for (const auto& child : at->children_) stack.push_back(child.get());
  }
  for (Component* component : dying) {
    scheduler::StopHost(component->Id());
    if (component->created_) Guard(*component, "destroy", [component] { component->OnDestroy(); });
  }
  auto isDying = [&dying](Component* c) { return c && std::find(dying.begin(), dying.end(), c) != dying.end(); };
  for (auto* list : {&updates_, &lateUpdates_, &fixedUpdates_})
    std::replace_if(list->begin(), list->end(), isDying, nullptr);
  std::unique_ptr<SceneObject> owned = object.Detach();
  owned.reset();
}

void World::FinishFrame() {
  // Destroy hooks may schedule more objects, so batches are taken until none is left.
  while (!pendingDestroy_.empty()) {
    std::vector<Handle<Object>> batch;
    batch.swap(pendingDestroy_);
    for (const Handle<Object>& handle : batch) {
      // Null when the object already went with its parent earlier in the batch; both casts then
      // fail and it is passed over.
      Object* object = handle.Get();
      if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        DestroyNow(*sceneObject);
      } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyNow(*component);
      }
    }
  }
  for (auto* list : {&updates_, &lateUpdates_, &fixedUpdates_}) std::erase(*list, nullptr);
  // Must be lowered before ReplaceScene below, which would otherwise only store the scene again.
  inFrame_ = false;
  if (pendingScene_) {
    PendingScene next = std::move(*pendingScene_);
    pendingScene_.reset();
    ReplaceScene(std::move(next.name), std::move(next.roots));
  }
}

namespace {

template <typename Visit>
void VisitActive(const std::vector<std::unique_ptr<SceneObject>>& roots, Visit visit) {
  // The components are collected before the first visit, so a hook that adds objects does not
  // disturb the walk. Activity is checked just before each visit, so one switched off by an
  // earlier hook is left out.
  for (Component* component : [&roots] {
         std::vector<Component*> all;
         for (const auto& root : roots) {
           auto found = root->GetComponentsInChildren<Component>();
           all.insert(all.end(), found.begin(), found.end());
         }
         return all;
       }()) {
    if (component->IsActiveAndEnabled()) visit(*component);
  }
}

}  // namespace

void World::SendFocus(bool focused) {
  VisitActive(roots_, [focused](Component& c) { Guard(c, "focus", [&c, focused] { c.OnAppFocus(focused); }); });
}

void World::SendPause(bool paused) {
  VisitActive(roots_, [paused](Component& c) { Guard(c, "pause", [&c, paused] { c.OnAppPause(paused); }); });
}

void World::SendQuit() {
  VisitActive(roots_, [](Component& c) { Guard(c, "quit", [&c] { c.OnAppQuit(); }); });
}

SceneObject* World::FindObject(std::string_view path) const {
  // For "Panel/Close" this is "Panel", and the rest passed to Find starts at index 6. Without a
  // slash it is the whole path.
  std::string_view first = path.substr(0, path.find('/'));
  for (const auto& root : roots_) {
    if (root->Name() != first) continue;
    if (first.size() == path.size()) return root.get();
    // Roots may share a name, so a miss under one goes on to the next.
    if (SceneObject* found = root->Find(path.substr(first.size() + 1))) return found;
  }
  return nullptr;
}

void World::Reset() {
  while (!roots_.empty()) DestroyNow(*roots_.back());
  // Cleared after the destruction above, whose hooks may have queued more.
  pendingStarts_.clear();
  updates_.clear();
  lateUpdates_.clear();
  fixedUpdates_.clear();
  pendingDestroy_.clear();
  sceneName_.clear();
  inFrame_ = false;
  pendingScene_.reset();
  onSceneLoaded.Clear();
  scheduler::SetHostCheck(HostMayRun);
}

}  // namespace engine
