#pragma once

#include <span>
#include <string>

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/tween/sequence.h"
#include "framework/ads/widgets/ui_reward_ads_button.h"
#include "framework/foundation/notify/observer.h"
#include "game/screens/popups/base_popup_ext.h"
#include "game/screens/popups/level_end_types.h"

namespace game {

class UILevelFail;
class UILevelQuit;
class UILoseFortune;

// The end of a lost or abandoned level: a plain fail panel (retry, or continue once more), a warning that the win
// streak will be lost, or the quit panel.
class LevelEndPopup : public BasePopupExt, public orvix::IObserver {
 public:
  static constexpr const char* kPopupName = "LevelEnd";

  static void Reflect(engine::TypeInfo<LevelEndPopup>& type);

  static LevelEndPopup* Show(LevelEndType levelEndType, LevelLoseType levelLoseType);

  void StartFailButtonAnimation();
  // Shows the object at scale 0 and scales it to 1 over scaleDuration.
  void SimpleActiveAndScale(engine::SceneObject& t);
  void OnHomeClick();
  void OnContinueAdsClick();
  void OnContinueClick();
  void OnContinueCoinClick();

  void OnNotify(orvix::IObservable& data, std::span<const std::string> scopes) override;

  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

  LevelEndType levelEndType = LevelEndType::Quit;
  LevelLoseType levelLoseType = LevelLoseType::None;
  float scaleDuration = 0.2f;
  engine::Handle<UILevelQuit> uiLevelQuit;
  engine::Handle<UILevelFail> uiLevelFail;
  engine::Handle<UILoseFortune> uiLoseFortune;
  engine::Handle<engine::Button> backButton;
  engine::Handle<engine::Button> homeButton;
  engine::Handle<engine::Button> continueFreeButton;
  engine::Handle<engine::Button> continueCoinButton;
  engine::Handle<orvix::ads::UIRewardAdsButton> continueAdsButton;
  int gameLoseFlow = 0;

 private:
  void SetPopupData();
  void RefreshCoinButton();

  engine::Sequence failButtons_;
};

}  // namespace game
