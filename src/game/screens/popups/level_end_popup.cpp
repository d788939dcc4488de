/*
 * Shows one of three panels for a level that ended and carries out the choice made there. Show
 * stores the end and lose types; OnShow follows the coins and calls SetPopupData, which wires and
 * hides the buttons and hands this popup to the chosen panel. A tap then either leads home or
 * closes the popups and passes the lose type to ContinueLevel. Between OnShow and OnHide, coin
 * changes reach the price label through OnNotify.
 */
#include "game/screens/popups/level_end_popup.h"

#include "engine/scene/scene_object.h"
#include "engine/surfaces/popups.h"
#include "engine/tween/transform_tweens.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/level/hud/ui_level_fail.h"
#include "game/level/hud/ui_level_quit.h"
#include "game/level/hud/ui_lose_fortune.h"
#include "game/meta/shops/shop_coin_popup.h"
#include "game/screens/popups/level_popup_steps.h"
#include "game/screens/views/main_view.h"
#include "game/state/currency_facade.h"
#include "game/state/play_mode.h"
#include "game/state/ui_fortune_time.h"
#include "game/state/user_property.h"
#include "game/state/user_tracking_controller.h"
#include "game/state/userdata_update_handler.h"

namespace game {

void LevelEndPopup::Reflect(engine::TypeInfo<LevelEndPopup>& type) {
  type.Base<BasePopupExt>()
      .Field("scaleDuration", &LevelEndPopup::scaleDuration)
      .Field("uiLevelQuit", &LevelEndPopup::uiLevelQuit)
      .Field("uiLevelFail", &LevelEndPopup::uiLevelFail)
      .Field("uiLoseFortune", &LevelEndPopup::uiLoseFortune)
      .Field("backButton", &LevelEndPopup::backButton)
      .Field("homeButton", &LevelEndPopup::homeButton)
      .Field("continueFreeButton", &LevelEndPopup::continueFreeButton)
      .Field("continueCoinButton", &LevelEndPopup::continueCoinButton)
      .Field("continueAdsButton", &LevelEndPopup::continueAdsButton)
      .Method("OnHomeClick", &LevelEndPopup::OnHomeClick)
      .Method("OnContinueClick", &LevelEndPopup::OnContinueClick)
      .Method("OnContinueAdsClick", &LevelEndPopup::OnContinueAdsClick)
      .Method("OnContinueCoinClick", &LevelEndPopup::OnContinueCoinClick)
      .Method("StartFailButtonAnimation", &LevelEndPopup::StartFailButtonAnimation);
}

LevelEndPopup* LevelEndPopup::Show(LevelEndType levelEndType, LevelLoseType levelLoseType) {
  // NO_QUEUE lets it open over a level-failed popup that was given up and still holds its place in
  // the queue; queued, it would wait behind that one.
  auto* popup = orvix::BasePopup::Show<LevelEndPopup>(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
  if (popup) {
    popup->levelEndType = levelEndType;
    popup->levelLoseType = levelLoseType;
  }
  return popup;
}

void LevelEndPopup::OnCreate() {
  BasePopupExt::OnCreate();
  HideAtRest(uiLevelQuit);
  HideAtRest(uiLevelFail);
  HideAtRest(uiLoseFortune);
  // Read once per created popup, with the local config value passed as the default.
  // StartFailButtonAnimation picks its buttons by this number.
  gameLoseFlow = orvix::RemoteConfig::GetInt(RemoteDefine::kEconomicFlow, GameConfig::Ins()->gameLoseFlow);
}

void LevelEndPopup::OnShow() {
  BasePopupExt::OnShow();
  Coin::Subscribe(*this, false);
  // Fills in the price for the first time; after this only a coin notice rewrites it.
  RefreshCoinButton();
  SetPopupData();
}

void LevelEndPopup::OnHide() {
  Coin::Unsubscribe(*this);
  BasePopupExt::OnHide();
}

// A popup dropped with its scene never hides; the coins must not keep telling it.
void LevelEndPopup::OnDestroy() { Coin::Unsubscribe(*this); }

void LevelEndPopup::OnNotify(orvix::IObservable&, std::span<const std::string>) { RefreshCoinButton(); }

void LevelEndPopup::RefreshCoinButton() {
  // With no lose type there is nothing to continue, so no price is written.
  if (levelLoseType == LevelLoseType::None || !continueCoinButton) return;
  ShowPrice(continueCoinButton->Owner(), GameConfig::Ins()->timeUpCost);
}

void LevelEndPopup::SetPopupData() {
  // Handlers are assigned here, not added, because this runs on each show and added ones would
  // pile up: one tap could then charge the coins twice.
  if (backButton) backButton->onClick = [this] { OnHomeClick(); };
  if (homeButton) homeButton->onClick = [this] { OnHomeClick(); };
  if (continueCoinButton) continueCoinButton->onClick = [this] { OnContinueCoinClick(); };
  if (continueAdsButton) continueAdsButton->onAdsRewarded = [this] { OnContinueAdsClick(); };
  if (continueFreeButton) continueFreeButton->onClick = [this] { OnContinueClick(); };
  // The buttons start out of sight whatever the type; the ones that belong to the panel are
  // brought in afterwards, for example by StartFailButtonAnimation.
  HideAtRest(backButton);
  HideAtRest(homeButton);
  HideAtRest(continueFreeButton);
  HideAtRest(continueCoinButton);
  HideAtRest(continueAdsButton);
  HideAtRest(uiLevelQuit);
  HideAtRest(uiLevelFail);
  switch (levelEndType) {
    case LevelEndType::Quit:
      if (uiLevelQuit) {
        ShowAtOnce(ObjectOf(uiLevelQuit));
        uiLevelQuit->SetData(*this);
      }
      break;
    case LevelEndType::Fail:
      if (uiLevelFail) {
        ShowAtOnce(ObjectOf(uiLevelFail));
        uiLevelFail->SetData(*this);
      }
      break;
    case LevelEndType::LoseFortune:
      if (uiLoseFortune) {
        ShowAtOnce(ObjectOf(uiLoseFortune));
        uiLoseFortune->SetData(*this);
      }
      break;
  }
}

void LevelEndPopup::StartFailButtonAnimation() {
  // Ends a run still in progress, so that two sequences never scale the same buttons.
  failButtons_.Kill();
  failButtons_ = engine::tween::NewSequence();
  failButtons_.InRealTime().SetTarget(*this);
  PopStep pop{failButtons_, scaleDuration};
  // Any flow but 0 offers the ad alone. In flow 0 the ad comes first, if not yet used, and then
  // the coins: at 0.2 seconds a step the coin button starts at 0.2 and is full size at 0.4, or
  // starts at 0 when the ad is left out.
  if (gameLoseFlow != 0) {
    pop.Append(continueAdsButton);
    return;
  }
  if (UserProperty::userContLose().AsInt() == 0) pop.Append(continueAdsButton);
  pop.Append(continueCoinButton);
}

void LevelEndPopup::SimpleActiveAndScale(engine::SceneObject& t) {
  t.SetLocalScale(glm::vec3(0));
  t.SetActive(true);
  engine::tween::Scale(engine::Handle<engine::SceneObject>(t), 1.f, scaleDuration).InRealTime();
}

void LevelEndPopup::OnHomeClick() {
  bool daily = DailyPuzzleDefine::DPMode();
  // A lost daily puzzle leaves the fortune state alone.
  if (!daily) UIFortuneTime::ResetWhenLose();
  // Hiding this popup alone would leave a given-up level-failed popup open beneath it, faded out
  // but still there.
  engine::Popups::HideAll();
  if (levelEndType == LevelEndType::Fail) {
    // Only a retry reports the lost level; a quit from the settings reports nothing.
    UserTrackingController::UserTrackingFail(daily ? PlayMode::DailyPuzzle : PlayMode::Normal, 0);
    // The level is offered again from the level-start popups once they exist.
    return;
  }
  if (levelEndType == LevelEndType::Quit) {
    // The interstitial check for going home comes first once the ad rules exist.
    UserdataUpdateHandler::Ins()->SetAnimAction(0.2f);
    // The loading popup covers the way home here once it exists.
    MainView::Show();
  }
}

void LevelEndPopup::OnContinueAdsClick() {
  // Marks the ad continue as used. While the value is not 0, flow 0 leaves the ad button out of
  // the next offer.
  if (UserProperty::userContLose().AsInt() == 0) UserProperty::SetUserContLose(1);
  OnContinueClick();
}

void LevelEndPopup::OnContinueClick() {
  engine::Popups::HideAll();
  ContinueLevel(levelLoseType);
}

void LevelEndPopup::OnContinueCoinClick() {
  int cost = GameConfig::Ins()->timeUpCost;
  // Exactly enough is enough: at a cost of 100, 99 coins open the shop, while 100 pay and leave 0.
  // Nothing is charged and the level does not go on when the shop opens.
  if (Coin::Value() < cost) {
    ShopCoinPopup::Show(false);
    return;
  }
  Coin::AddValue(-cost, true);
  engine::Popups::HideAll();
  ContinueLevel(levelLoseType);
}

}  // namespace game
