#pragma once

#include "framework/data/singleton_asset.h"

namespace orvix {

// The base of a designer asset that carries extra configuration for one item record. Game code derives its own
// and registers it with this class as its base, so that an item record can hold one by its class name.
class ItemExtendConfig : public DesignerAsset {
 public:
  static void Reflect(engine::TypeInfo<ItemExtendConfig>&) {}
};

}  // namespace orvix
