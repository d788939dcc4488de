/*
 * Enters the count-down type in the reflection registry under its class name.
 */
#include "framework/ui/countdown/countdown_types.h"

#include "engine/core/reflection.h"
#include "framework/ui/countdown/ui_count_down_time.h"

namespace orvix {

void RegisterCountdownTypes() { engine::types::Register<UICountDownTime>("UICountDownTime"); }

}  // namespace orvix
