#pragma once

#include <span>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/tween/sequence.h"
#include "framework/ads/widgets/ui_reward_ads_button.h"
#include "framework/foundation/notify/observer.h"
#include "game/screens/popups/base_popup_ext.h"
#include "game/screens/popups/level_end_types.h"
#include "game/ui/widgets/ui_count_down_time_ext.h"

namespace game {

// Offers to go on with a lost level: free while the player is new, after a rewarded ad, or for coins, with a
// give-up button that comes only after a while. Holding the backdrop fades the popup to show the level beneath.
// Given up, it fades out of sight under the level-end popup and stays open there.
class LevelFailedPopup : public BasePopupExt, public orvix::IObserver {
 public:
  static constexpr const char* kPopupName = "LevelFailed";

  static void Reflect(engine::TypeInfo<LevelFailedPopup>& type);

  static LevelFailedPopup* Show(LevelLoseType type);

  void OnContinueClick();
  void OnContinueAdsClick();
  void ContinueCoinBtnClick();
  void GiveupBtnClick();
  void OnOverlayPress();
  void OnOverlayRelease();

  void OnNotify(orvix::IObservable& data, std::span<const std::string> scopes) override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnShow() override;

  engine::Handle<engine::Button> overlayButton;
  engine::Handle<orvix::ads::UIRewardAdsButton> continueAdsButton;
  engine::Handle<engine::Button> continueCoinButton;
  engine::Handle<engine::Button> giveupButton;
  engine::Handle<engine::Button> continueFreeButton;
  engine::Handle<engine::Text> loseText;
  engine::Handle<engine::SceneObject> nextContinueTimeGroup;
  engine::Handle<UICountDownTimeExt> uiNextContinueTime;
  int pressCount = 0;
  LevelLoseType loseType = LevelLoseType::None;
  float _timePerTween = 0.2f;
  int gameLoseFlow = 0;

 private:
  void StartButtonSequence();
  void RefreshCoinButton();

  static constexpr float kGiveUpFadeSeconds = 0.25f;

  engine::Sequence buttonSequence_;
  bool gaveUp_ = false;
};

}  // namespace game
