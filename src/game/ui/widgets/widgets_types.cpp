/*
 * Registers the widget types of this folder with the engine, each under a string that spells its
 * class name. The work is split over two functions so that the caller can place ProgressbarInvite
 * at a different point in the registration order from the other types. Neither function keeps
 * state of its own or checks whether it has run before.
 */
#include "game/ui/widgets/widgets_types.h"

#include "engine/core/reflection.h"
#include "game/ui/widgets/notification_drawer.h"
#include "game/ui/widgets/progress_target_text_fade.h"
#include "game/ui/widgets/progressbar_ext.h"
#include "game/ui/widgets/progressbar_invite.h"
#include "game/ui/widgets/ui_count_down_time_ext.h"
#include "game/ui/widgets/ui_custom_button.h"
#include "game/ui/widgets/ui_custom_count_down_time.h"
#include "game/ui/widgets/ui_custom_progressbar.h"
#include "game/ui/widgets/ui_element.h"
#include "game/ui/widgets/ui_game_tips.h"
#include "game/ui/widgets/ui_grow_time.h"
#include "game/ui/widgets/ui_health_protect.h"
#include "game/ui/widgets/ui_iap_package_ext.h"
#include "game/ui/widgets/ui_live_icon_status.h"
#include "game/ui/widgets/ui_loading_flower.h"
#include "game/ui/widgets/ui_loading_tutorial.h"
#include "game/ui/widgets/ui_notify_text.h"
#include "game/ui/widgets/ui_properties_active.h"
#include "game/ui/widgets/ui_property_text.h"
#include "game/ui/widgets/ui_random_text.h"
#include "game/ui/widgets/ui_rating_custom.h"
#include "game/ui/widgets/ui_reward_bonus.h"
#include "game/ui/widgets/ui_reward_ext.h"
#include "game/ui/widgets/ui_show_steps.h"
#include "game/ui/widgets/ui_text_loading.h"

namespace game {

// The names are plain strings that the compiler does not compare with the template argument, so a
// renamed class needs its string looked at as well. A new widget needs both its header above and a
// line here.
void RegisterWidgetsTypes() {
  engine::types::Register<NotificationDrawer>("NotificationDrawer");
  engine::types::Register<ProgressTargetTextFade>("ProgressTargetTextFade");
  engine::types::Register<ProgressbarExt>("ProgressbarExt");
  engine::types::Register<UICountDownTimeExt>("UICountDownTimeExt");
  engine::types::Register<UICustomButton>("UICustomButton");
  engine::types::Register<UICustomCountDownTime>("UICustomCountDownTime");
  engine::types::Register<UICustomProgressbar>("UICustomProgressbar");
  engine::types::Register<UIElement>("UIElement");
  engine::types::Register<UIGameTips>("UIGameTips");
  engine::types::Register<UIGrowTime>("UIGrowTime");
  engine::types::Register<UIHealthProtect>("UIHealthProtect");
  engine::types::Register<UIIAPPackageExt>("UIIAPPackageExt");
  engine::types::Register<UILiveIconStatus>("UILiveIconStatus");
  engine::types::Register<UILoadingFlower>("UILoadingFlower");
  engine::types::Register<UILoadingTutorial>("UILoadingTutorial");
  engine::types::Register<UINotifyText>("UINotifyText");
  engine::types::Register<UIPropertiesActive>("UIPropertiesActive");
  engine::types::Register<UIPropertyText>("UIPropertyText");
  engine::types::Register<UIRandomText>("UIRandomText");
  // This type and UIRewardExt name orvix classes as their bases in Reflect, and those bases are
  // not registered by this function.
  engine::types::Register<UIRatingCustom>("UIRatingCustom");
  engine::types::Register<UIRewardBonus>("UIRewardBonus");
  engine::types::Register<UIRewardExt>("UIRewardExt");
  engine::types::Register<UIShowSteps>("UIShowSteps");
  engine::types::Register<UITextLoading>("UITextLoading");
}

// ProgressbarInvite is left out of the list above on purpose; adding it there too would register
// it twice.
void RegisterChestBarTypes() { engine::types::Register<ProgressbarInvite>("ProgressbarInvite"); }

}  // namespace game
