#include "game/ui/widgets/widgets_types.h"

#include "engine/core/reflection.h"
#include "game/ui/widgets/ui_count_down_time_ext.h"

namespace game {

void RegisterWidgetsTypes() { engine::types::Register<UICountDownTimeExt>("UICountDownTimeExt"); }

}  // namespace game
