/*
 * Enters the widget components in the engine's type registry under literal names. A name is
 * independent of its C++ class, so anything that looks a type up by name depends on these strings
 * staying the same.
 */
#include "framework/ui/widgets/widgets_types.h"

#include "engine/core/reflection.h"
#include "framework/ui/widgets/ui_currency.h"
#include "framework/ui/widgets/ui_profile_id.h"
#include "framework/ui/widgets/ui_stat_progress.h"
#include "framework/ui/widgets/ui_user_attribute.h"
#include "framework/ui/widgets/ui_user_stat.h"

namespace orvix {

void RegisterUIWidgetsTypes() {
  engine::types::Register<UICurrency>("UICurrency");
  engine::types::Register<UIUserStat>("UIUserStat");
  engine::types::Register<UIUserAttribute>("UIUserAttribute");
  engine::types::Register<UIProfileID>("UIProfileID");
  engine::types::Register<UIStatProgress>("UIStatProgress");
}

}  // namespace orvix
