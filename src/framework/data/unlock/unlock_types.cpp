/*
 * Ties names to the values of the content kind enum and to the four unlock classes in the engine's
 * type registration, all in one call to RegisterUnlockTypes.
 */
#include "framework/data/unlock/unlock_types.h"

#include "framework/data/unlock/unlock_content_asset.h"

namespace orvix {

void RegisterUnlockTypes() {
  engine::RegisterEnum<UnlockContentType>(
      {{"None", UnlockContentType::None}, {"Item", UnlockContentType::Item}, {"Feature", UnlockContentType::Feature}});
  engine::types::Register<UnlockConditionDetail>("UnlockConditionDetail");
  engine::types::Register<UnlockConditionGroup>("UnlockConditionGroup");
  engine::types::Register<UnlockContentDetail>("UnlockContentDetail");
  engine::types::Register<UnlockContentAsset>("UnlockContentAsset");
}

}  // namespace orvix
