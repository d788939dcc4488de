#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace engine {

// Names one live object: an index into the object table and the generation that slot had when the object was made.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names an object

  explicit operator bool() const { return generation != 0; }
  bool operator==(const ObjectId&) const = default;
};

// Base of everything held by Handle: scene objects and components. Not copyable; its id dies with it.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }

 private:
  ObjectId id_;
};

// Gives the live object of an id, or null when it has died.
Object* FindObject(ObjectId id);
int LiveObjectCount();

class DeadHandleError : public std::logic_error {
 public:
  DeadHandleError() : std::logic_error("use of a dead or empty handle") {}
};

// A weak reference to an Object that tests false once the object has gone; dereferencing a dead one throws.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object ? object->Id() : ObjectId{}) {}
  Handle(T& object) : id_(object.Id()) {}
  template <typename U>
    requires std::is_base_of_v<T, U> && (!std::is_same_v<T, U>)
  Handle(const Handle<U>& other) : id_(other.Id()) {}

  // Only for a caller that has checked the type: the table knows objects, not their classes.
  static Handle FromId(ObjectId id) {
    Handle handle;
    handle.id_ = id;
    return handle;
  }

  T* Get() const { return static_cast<T*>(FindObject(id_)); }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }

  template <typename U>
  bool operator==(const Handle<U>& other) const {
    return id_ == other.Id();
  }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  T& Deref() const {
    T* object = Get();
    if (!object) throw DeadHandleError();
    return *object;
  }

  ObjectId id_;
};

// A handle to the same object seen as another class, empty when it is dead or not of that class.
template <typename T, typename U>
Handle<T> HandleCast(const Handle<U>& handle) {
  return Handle<T>(dynamic_cast<T*>(handle.Get()));
}

}  // namespace engine

template <typename T>
struct std::hash<engine::Handle<T>> {
  std::size_t operator()(const engine::Handle<T>& handle) const {
    return (std::size_t{handle.Id().index} << 32) ^ handle.Id().generation;
  }
};
