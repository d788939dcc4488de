#include "framework/data/schema/cloneable.h"

#include <typeindex>

#include "framework/data/base_data.h"
#include "framework/data/values/invalid_cast.h"

namespace orvix {

std::shared_ptr<Cloneable> Cloneable::Clone() const {
  const engine::TypeDesc* type = engine::types::Find(std::type_index(typeid(*this)));
  if (!type || !type->makeRecord) return nullptr;
  const engine::TypeDesc* cloneable = engine::types::Of<Cloneable>();
  if (!cloneable || !type->IsA(*cloneable)) throw InvalidCastError(type->name + " is not a Cloneable");
  // Sub-records derive from Cloneable alone and first, so the made record starts with its Cloneable.
  return std::static_pointer_cast<Cloneable>(CopyRecord(*type, this));
}

}  // namespace orvix
