/*
 * Registers AssetReferenceDetail with the engine's reflection, as one step of RegisterDataTypes.
 */
#include "framework/data/assets/data_asset_types.h"

#include "framework/data/assets/asset_reference_detail.h"

namespace orvix {

void RegisterDataAssetTypes() { engine::types::Register<AssetReferenceDetail>("AssetReferenceDetail"); }

}  // namespace orvix
