/*
 * Runs the offer to continue a lost level. OnShow names the reason, plays the sound, starts the
 * timed entry of the buttons and pauses the game. Continuing hides the popup and calls
 * ContinueLevel, with coins charged first on the coin path; giving up opens the level-end popup
 * instead and leaves this one open. Update works the alpha frame by frame from two pieces of
 * state: the count of presses on the backdrop and the given-up flag.
 */
#include "game/screens/popups/level_failed_popup.h"

#include <algorithm>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/localized_text.h"
#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/meta/shops/shop_coin_popup.h"
#include "game/screens/popups/level_end_popup.h"
#include "game/screens/popups/level_popup_steps.h"
#include "game/screens/popups/ui_press_relay.h"
#include "game/state/currency_facade.h"
#include "game/state/play_mode.h"
#include "game/state/remote_config_manager.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"
#include "game/state/user_tracking_controller.h"

namespace game {

void LevelFailedPopup::Reflect(engine::TypeInfo<LevelFailedPopup>& type) {
  type.Base<BasePopupExt>()
      .Field("overlayButton", &LevelFailedPopup::overlayButton)
      .Field("continueAdsButton", &LevelFailedPopup::continueAdsButton)
      .Field("continueCoinButton", &LevelFailedPopup::continueCoinButton)
      .Field("giveupButton", &LevelFailedPopup::giveupButton)
      .Field("continueFreeButton", &LevelFailedPopup::continueFreeButton)
      .Field("loseText", &LevelFailedPopup::loseText)
      .Field("nextContinueTimeGroup", &LevelFailedPopup::nextContinueTimeGroup)
      .Field("uiNextContinueTime", &LevelFailedPopup::uiNextContinueTime)
      .Field("_timePerTween", &LevelFailedPopup::_timePerTween)
      .Method("OnContinueClick", &LevelFailedPopup::OnContinueClick)
      .Method("OnContinueAdsClick", &LevelFailedPopup::OnContinueAdsClick)
      .Method("ContinueCoinBtnClick", &LevelFailedPopup::ContinueCoinBtnClick)
      .Method("GiveupBtnClick", &LevelFailedPopup::GiveupBtnClick);
}

LevelFailedPopup* LevelFailedPopup::Show(LevelLoseType type) {
  auto* popup = orvix::BasePopup::Show<LevelFailedPopup>(kPopupName, orvix::PopupShowMethod::QUEUE);
  if (popup) popup->loseType = type;
  return popup;
}

void LevelFailedPopup::OnCreate() {
  BasePopupExt::OnCreate();
  // Handlers are added once, at creation, and not in OnShow, so showing the popup does not add
  // them a second time.
  if (continueFreeButton) continueFreeButton->onClick.Add([this] { OnContinueClick(); }, this);
  if (continueAdsButton) continueAdsButton->onAdsRewarded.Add([this] { OnContinueAdsClick(); }, this);
  if (continueCoinButton) continueCoinButton->onClick.Add([this] { ContinueCoinBtnClick(); }, this);
  if (giveupButton) giveupButton->onClick.Add([this] { GiveupBtnClick(); }, this);
  if (overlayButton) {
    engine::SceneObject& overlay = overlayButton->Owner();
    UIPressRelay* relay = overlay.GetComponent<UIPressRelay>();
    // The backdrop needs press and release, not a click, so a relay is put on it when it does not
    // carry one already.
    if (!relay) relay = &overlay.AddComponent<UIPressRelay>();
    relay->onPress.Add([this] { OnOverlayPress(); }, this);
    relay->onRelease.Add([this] { OnOverlayRelease(); }, this);
  }
  HideAtRest(continueFreeButton);
  HideAtRest(continueAdsButton);
  HideAtRest(continueCoinButton);
  HideAtRest(giveupButton);
  HideAtRest(nextContinueTimeGroup);
  gameLoseFlow = orvix::RemoteConfig::GetInt(RemoteDefine::kEconomicFlow, GameConfig::Ins()->gameLoseFlow);
}

void LevelFailedPopup::OnEnable() {
  // Subscribing here and unsubscribing in OnDisable keeps the pair balanced: a disabled popup gets
  // no coin notices, and enabling it again brings the price up to date.
  Coin::Subscribe(*this, false);
  RefreshCoinButton();
}

void LevelFailedPopup::OnDisable() { Coin::Unsubscribe(*this); }

void LevelFailedPopup::OnNotify(orvix::IObservable&, std::span<const std::string>) { RefreshCoinButton(); }

void LevelFailedPopup::RefreshCoinButton() {
  if (continueCoinButton) ShowPrice(continueCoinButton->Owner(), GameConfig::Ins()->timeUpCost);
}

void LevelFailedPopup::OnShow() {
  BasePopupExt::OnShow();
  // Anything but TimeUp, None included, reads as a full box, the same split that ContinueLevel
  // makes.
  ShowTerm(loseText, loseType == LevelLoseType::TimeUp ? "TXT_TIME'SUP" : "TXT_OUTOFBOX");
  SoundManager::Ins()->PlayOneShot(SFXDefine::kLose);
  StartButtonSequence();
  GameBroker::PauseGame();
}

void LevelFailedPopup::StartButtonSequence() {
  buttonSequence_.Kill();
  buttonSequence_ = engine::tween::NewSequence();
  buttonSequence_.InRealTime().SetTarget(*this);
  PopStep pop{buttonSequence_, _timePerTween};
  // A player still in the tutorial gets the free button alone, half a second in, with no give-up
  // button.
  if (!RemoteConfigManager::Ins()->IsCompleteNewUserTutorial()) {
    buttonSequence_.AppendInterval(0.5f);
    pop.Append(continueFreeButton);
    return;
  }
  if (gameLoseFlow != 0) {
    pop.Append(continueAdsButton);
  } else {
    if (UserProperty::userContLose().AsInt() == 0) {
      pop.Append(continueAdsButton);
    } else {
      if (uiNextContinueTime) {
        auto nextDay = UserSaveData::Ins()->nextDayTime;
        // With no next day stored, the countdown starts from 0 seconds.
        uiNextContinueTime->StartWithDuration(nextDay ? static_cast<float>(nextDay->DiffSeconds()) : 0.f);
      }
      // Runs at once and outside the sequence, so the countdown grows together with the coin
      // button, which is then the first step.
      PopIn(nextContinueTimeGroup, _timePerTween);
    }
    pop.Append(continueCoinButton);
  }
  // Give-up waits 2.5 seconds after the last offer. With steps of 0.2 seconds, an ad and a coin
  // button are done at 0.4 and give-up starts at 2.9; with one offer only it starts at 2.7.
  buttonSequence_.AppendInterval(0.5f);
  buttonSequence_.AppendInterval(2.f);
  pop.Append(giveupButton);
}

void LevelFailedPopup::Update() {
  engine::CanvasGroup* group = Owner().GetComponent<engine::CanvasGroup>();
  // Only between show and hide: the popup's own fades own the alpha outside that span.
  if (!group || !PopupHandle().TakesTaps()) return;
  // Real time keeps the fades running at their own pace whatever the game's time scale is.
  float step = engine::time::RealDelta();
  if (gaveUp_) {
    // Under the level-end popup it only holds its place in the queue; a panel of another height would show round
    // that one's.
    group->alpha = std::max(0.f, group->alpha - step / kGiveUpFadeSeconds);
    return;
  }
  // Alpha moves by 1 per second, so half a second of holding leaves 0.5. The notice goes out on
  // every frame of the fade and stops once the alpha reaches its end, so a receiver has to accept
  // repeats.
  if (pressCount > 0 && group->alpha > 0) {
    group->alpha = std::max(0.f, group->alpha - step);
    GameBroker::Notify({"HideNativeAds"});
  } else if (pressCount == 0 && group->alpha < 1) {
    group->alpha = std::min(1.f, group->alpha + step);
    GameBroker::Notify({"ShowNativeAds"});
  }
}

// A count, not a flag: with two fingers down, lifting one leaves 1 and the popup stays faded.
void LevelFailedPopup::OnOverlayPress() { ++pressCount; }

// Held at 0 or above, since a negative count would match neither branch in Update and the popup
// would not fade back in.
void LevelFailedPopup::OnOverlayRelease() { pressCount = std::max(0, pressCount - 1); }

void LevelFailedPopup::OnContinueAdsClick() {
  if (UserProperty::userContLose().AsInt() == 0) UserProperty::SetUserContLose(1);
  OnContinueClick();
}

void LevelFailedPopup::OnContinueClick() {
  Hide();
  ContinueLevel(loseType);
}

void LevelFailedPopup::ContinueCoinBtnClick() {
  int cost = GameConfig::Ins()->timeUpCost;
  // The price turning red does not disable the button, so the balance is checked again at the tap.
  if (Coin::Value() < cost) {
    // The popup stays behind the coin shop.
    ShopCoinPopup::Show(true);
    return;
  }
  Coin::AddValue(-cost, true);
  Hide();
  ContinueLevel(loseType);
}

void LevelFailedPopup::GiveupBtnClick() {
  // From the next Update on, the fade-out takes over and presses on the backdrop no longer matter.
  gaveUp_ = true;
  bool daily = DailyPuzzleDefine::DPMode();
  UserTrackingController::UserTrackingFail(daily ? PlayMode::DailyPuzzle : PlayMode::Normal, 0);
  // Only a streak above 0 outside the daily puzzle earns the warning: a streak of 3 shows
  // LoseFortune, while 0 or a daily puzzle goes straight to Fail.
  if (!daily && UserProperty::curFortuneStreak().AsInt() > 0) {
    LevelEndPopup::Show(LevelEndType::LoseFortune, loseType);
  } else {
    LevelEndPopup::Show(LevelEndType::Fail, loseType);
  }
}

}  // namespace game
