/*
 * Hands out a load's asset only once it has finished without failing.
 */
#include "framework/foundation/assets/asset_reference.h"

namespace orvix {

std::shared_ptr<void> AssetReference::Result() const {
  if (!operation.IsDone() || operation.Failed()) return nullptr;
  return operation.GetResult();
}

}  // namespace orvix
