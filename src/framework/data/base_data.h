#pragma once

#include <memory>
#include <string>

#include "engine/core/reflection.h"

namespace orvix {

// Every designer-authored record: an id other records refer to (-1 meaning none in such fields) and a name.
class BaseData {
 public:
  static void Reflect(engine::TypeInfo<BaseData>& type);

  BaseData() = default;
  // A named record draws a random id; nothing checks ids for collisions.
  explicit BaseData(std::string name);
  virtual ~BaseData() = default;

  virtual std::string ToString() const { return name; }
  // A copy of the record's saved fields, of the same class, with a fresh random id; fields that are not saved come
  // back at their defaults. Throws std::logic_error for a class not registered with the reflection, and
  // InvalidCastError for one registered without BaseData as its base.
  virtual std::shared_ptr<BaseData> Clone() const;

  int id = 0;
  std::string name;
};

// The random id of a new named record, in [0, 2147483646].
int NewRecordId();

// A new record of the registered class `type` holding the saved fields of `record`, which is of that class.
std::shared_ptr<void> CopyRecord(const engine::TypeDesc& type, const void* record);

}  // namespace orvix
