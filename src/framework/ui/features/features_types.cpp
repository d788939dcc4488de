/*
 * Registers three component classes with the engine's reflection, each under a string equal to its
 * class name, so renaming a class alone leaves its registered name as it was.
 */
#include "framework/ui/features/features_types.h"

#include "engine/core/reflection.h"
#include "framework/ui/features/ui_feature_info.h"
#include "framework/ui/features/ui_location.h"
#include "framework/ui/features/ui_unlock_info.h"

namespace orvix {

void RegisterUIFeaturesTypes() {
  engine::types::Register<UIFeatureInfo>("UIFeatureInfo");
  engine::types::Register<UIUnlockInfo>("UIUnlockInfo");
  engine::types::Register<UILocation>("UILocation");
}

}  // namespace orvix
