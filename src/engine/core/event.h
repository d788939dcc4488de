#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// Who a listener belongs to: it can be removed by that owner, and it is dropped once an object or shared owner dies.
class ListenerOwner {
 public:
  ListenerOwner() = default;
  ListenerOwner(const Object* object) : key_(object), object_(object ? object->Id() : ObjectId{}) {}
  template <typename T>
  ListenerOwner(const std::shared_ptr<T>& owner) : key_(owner.get()), shared_(owner), tracksShared_(true) {}
  // An owner that only serves removal and never dies by itself.
  static ListenerOwner Key(const void* key) {
    ListenerOwner owner;
    owner.key_ = key;
    return owner;
  }

  bool Alive() const {
    if (object_ && !FindObject(object_)) return false;
    return !tracksShared_ || !shared_.expired();
  }
  const void* GetKey() const { return key_; }

 private:
  const void* key_ = nullptr;
  ObjectId object_;
  std::weak_ptr<const void> shared_;
  bool tracksShared_ = false;
};

// A multicast event. Raising walks a snapshot, so listeners may add or remove listeners (themselves too) meanwhile;
// a listener removed during a raise is not called afterwards in that raise.
template <typename... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Add(Function function, ListenerOwner owner = {}) {
    if (!function) return;
    listeners_.push_back(std::make_shared<Listener>(Listener{std::move(function), std::move(owner)}));
  }
  Event& operator+=(Function function) {
    Add(std::move(function));
    return *this;
  }
  // Replaces every listener with this one.
  Event& operator=(Function function) {
    Clear();
    Add(std::move(function));
    return *this;
  }

  void RemoveOwner(const void* key) {
    if (!key) return;
    for (auto& listener : listeners_) {
      if (listener->owner.GetKey() == key) listener->removed = true;
    }
    Prune();
  }
  void Clear() {
    for (auto& listener : listeners_) listener->removed = true;
    listeners_.clear();
  }
  bool Empty() const {
    return std::none_of(listeners_.begin(), listeners_.end(),
                        [](const auto& listener) { return !listener->removed && listener->owner.Alive(); });
  }

  void Raise(Args... args) {
    std::vector<std::shared_ptr<Listener>> snapshot = listeners_;
    bool dead = false;
    for (const auto& listener : snapshot) {
      if (listener->removed) continue;
      if (!listener->owner.Alive()) {
        dead = true;
        continue;
      }
      listener->function(args...);
    }
    if (dead) Prune();
  }
  void operator()(Args... args) { Raise(args...); }

 private:
  struct Listener {
    Function function;
    ListenerOwner owner;
    bool removed = false;
  };

  void Prune() {
    std::erase_if(listeners_, [](const auto& listener) { return listener->removed || !listener->owner.Alive(); });
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace engine
