#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/reflection.h"

namespace orvix::ClassFactory {

// Thrown when the named class exists but is not the kind asked for.
class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A new record of the registered class named `className`, made with its default constructor; null when no record
// class has that name. A class that is not a T throws InvalidCastError. The table of registered types is the one
// place classes are found by name: there are no loaded code modules to search.
template <typename T>
std::shared_ptr<T> CreateInstance(std::string_view className) {
  const engine::TypeDesc* type = engine::types::Find(className);
  if (!type || !type->makeRecord) return nullptr;
  const engine::TypeDesc* wanted = engine::types::Of<T>();
  if (!wanted || !type->IsA(*wanted)) {
    throw InvalidCastError("Unable to cast object of type '" + type->name + "' to the type asked for");
  }
  // Registered subclasses derive from their base singly and without virtual bases, so the address is the same.
  return std::static_pointer_cast<T>(type->makeRecord());
}

}  // namespace orvix::ClassFactory
