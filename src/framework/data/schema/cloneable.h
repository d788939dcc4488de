#pragma once

#include <memory>

#include "engine/core/reflection.h"

namespace orvix {

// The base of copyable designer sub-records (reward entries, layer overrides, offer contents): a copy is the
// record's saved fields read back into a new record of the same class.
class Cloneable {
 public:
  static void Reflect(engine::TypeInfo<Cloneable>&) {}

  virtual ~Cloneable() = default;
  // Null for a class the reflection cannot make; InvalidCastError for a class registered without Cloneable as
  // its base.
  virtual std::shared_ptr<Cloneable> Clone() const;
};

}  // namespace orvix
