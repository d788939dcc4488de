/*
 * Registers the home screen's components and the FeatureUnlock enum with the engine's reflection.
 * The components are the plain buttons, the two cheat buttons, the feature buttons with their
 * base, the unlock notice, the pages with their tab item, and the lesson trigger. As with other
 * registered types, the text name is written out by hand and equals the class name.
 */
#include "game/screens/home/home_types.h"

#include "engine/core/field_codec.h"
#include "engine/core/reflection.h"
#include "game/screens/home/feature_unlock.h"
#include "game/screens/home/home_lesson_trigger.h"
#include "game/screens/home/ui_base_feature_button.h"
#include "game/screens/home/ui_cheat_button.h"
#include "game/screens/home/ui_coin_button.h"
#include "game/screens/home/ui_custom_pages.h"
#include "game/screens/home/ui_custom_tab_item.h"
#include "game/screens/home/ui_daily_puzzle_button.h"
#include "game/screens/home/ui_decor_button.h"
#include "game/screens/home/ui_feature_unlock_noti.h"
#include "game/screens/home/ui_lucky_box_button.h"
#include "game/screens/home/ui_remove_ads_button.h"
#include "game/screens/home/ui_setting_button.h"
#include "game/screens/home/ui_special_offer_button.h"
#include "game/screens/home/ui_time_scale_cheat_button.h"

namespace game {

void RegisterHomeTypes() {
  using engine::types::Register;
  // Each enumerator is paired with its text by hand, so one added to FeatureUnlock needs an entry
  // here too before its name is known to the registry. The list now covers the whole enum, from
  // None to CarRace.
  engine::RegisterEnum<FeatureUnlock>({{"None", FeatureUnlock::None},
                                       {"DailyPuzzle", FeatureUnlock::DailyPuzzle},
                                       {"LuckyBox", FeatureUnlock::LuckyBox},
                                       {"FreeAdsReward", FeatureUnlock::FreeAdsReward},
                                       {"CarRace", FeatureUnlock::CarRace}});
  Register<UICoinButton>("UICoinButton");
  Register<UIDecorButton>("UIDecorButton");
  Register<UIRemoveAdsButton>("UIRemoveAdsButton");
  Register<UISettingButton>("UISettingButton");
  Register<UISpecialOfferButton>("UISpecialOfferButton");
  Register<UICheatButton>("UICheatButton");
  Register<UITimeScaleCheatButton>("UITimeScaleCheatButton");
  Register<UIBaseFeatureButton>("UIBaseFeatureButton");
  Register<UIDailyPuzzleButton>("UIDailyPuzzleButton");
  Register<UILuckyBoxButton>("UILuckyBoxButton");
  Register<UIFeatureUnlockNoti>("UIFeatureUnlockNoti");
  Register<UICustomPages>("UICustomPages");
  Register<HomeLessonTrigger>("HomeLessonTrigger");
  Register<UICustomTabItem>("UICustomTabItem");
}

}  // namespace game
