#include "framework/foundation/protected/safe_value.h"

#include "framework/foundation/build_keys.h"

namespace orvix {

void SafeValue::InitAes() const {
  if (dataProtector_) return;
  const BuildKeys& keys = Keys();
  dataProtector_ = std::make_unique<DataProtector>(keys.protectedValueKey, keys.protectedValueIv);
}

}  // namespace orvix
