#pragma once

#include <string>

#include "framework/data/base_data.h"

namespace orvix {

// The base of definition records: schema properties, actions, currencies, locations, shops, quest groups.
class BaseDefinition : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<BaseDefinition>& type);

 protected:
  BaseDefinition() = default;
  explicit BaseDefinition(std::string name) : BaseData(std::move(name)) {}
};

// An empty designer-asset base, kept for assets authored against it.
class BaseDesignerAsset {};

}  // namespace orvix
