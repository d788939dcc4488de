/*
 * Registers the progress level, its track and the asset holding the tracks with the reflection,
 * under their class names.
 */
#include "framework/data/progress/progress_types.h"

#include "framework/data/progress/stat_progress_asset.h"

namespace orvix {

void RegisterProgressTypes() {
  engine::types::Register<ProgressDetail>("ProgressDetail");
  engine::types::Register<StatProgressGroupDetail>("StatProgressGroupDetail");
  engine::types::Register<StatProgressAsset>("StatProgressAsset");
}

}  // namespace orvix
