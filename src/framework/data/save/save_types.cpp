/*
 * Registers four save classes with the reflection, BaseUserData first, ahead of the part classes
 * that name it as their base.
 */
#include "framework/data/save/save_types.h"

#include "framework/data/save/base_user_data.h"
#include "framework/data/save/local_data.h"
#include "framework/data/save/stat_data.h"

namespace orvix {

void RegisterSaveTypes() {
  engine::types::Register<BaseUserData>("BaseUserData");
  engine::types::Register<StatData>("StatData");
  engine::types::Register<SafeStatData>("SafeStatData");
  engine::types::Register<LocalData>("LocalData");
}

}  // namespace orvix
