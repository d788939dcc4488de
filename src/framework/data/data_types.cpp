/*
 * Runs the registration of every data area in one fixed sequence, so that a single call makes the
 * record classes known to the reflection. Value kinds and BaseData come first, then schema, ids
 * and assets, and after them the areas built around actions, items, quests and the rest.
 */
#include "framework/data/data_types.h"

#include "framework/data/actions/action_types.h"
#include "framework/data/assets/data_asset_types.h"
#include "framework/data/base_data.h"
#include "framework/data/definitions/definition_types.h"
#include "framework/data/features/feature_types.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/items/item_types.h"
#include "framework/data/layers/layer_types.h"
#include "framework/data/navigation/navigation_types.h"
#include "framework/data/packages/package_types.h"
#include "framework/data/progress/progress_types.h"
#include "framework/data/quests/quest_types.h"
#include "framework/data/rewards/reward_types.h"
#include "framework/data/schema/schema_types.h"
#include "framework/data/unlock/unlock_types.h"
#include "framework/data/values/value_types.h"

namespace orvix {

void RegisterDataTypes() {
  RegisterValueKinds();
  // Clone looks up BaseData as well as the record's own class, and throws InvalidCastError when
  // that lookup gives nothing.
  engine::types::Register<BaseData>("BaseData");
  RegisterSchemaTypes();
  RegisterIdTypes();
  RegisterDataAssetTypes();
  RegisterActionTypes();
  RegisterDefinitionTypes();
  RegisterItemTypes();
  RegisterRewardTypes();
  RegisterNavigationTypes();
  RegisterQuestTypes();
  RegisterPackageTypes();
  RegisterUnlockTypes();
  RegisterProgressTypes();
  RegisterFeatureTypes();
  RegisterLayerTypes();
}

}  // namespace orvix
