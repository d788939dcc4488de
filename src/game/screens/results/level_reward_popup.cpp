/*
 * Lets the player claim a won level's stars, either as they are or multiplied by the slot a
 * swinging needle stops on, then books the win and opens the next popup. Showing it notes the
 * level and star count from before the win, starts the needle and reveals the buttons in steps. A
 * claim passes a one-time gate, stops the needle, and books life, stars and win before anything
 * else is shown. The noted values go on to LevelCompletePopup, so they must be read before any
 * claim changes the save.
 */
#include "game/screens/results/level_reward_popup.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tweens.h"
#include "framework/ads/widgets/ui_reward_ads_button.h"
#include "framework/player/profile/user_data.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/screens/results/level_complete_popup.h"
#include "game/state/currency_facade.h"
#include "game/state/play_mode.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

constexpr int kMinCoeff = 2;
constexpr int kMiddleSlot = 3;
constexpr int kTopCoeff = 5;
constexpr float kLayoutWait = 0.5f;
constexpr float kPlainClaimWait = 4;
constexpr float kCountUpSeconds = 1;
constexpr float kNextPopupWait = 1;

void AddPending(int statId, int amount) { orvix::UserData::AddStat(statId, orvix::StatValue(amount)); }

// Gives the button's object, or an empty handle when there is no button, so that delayed tween
// steps can test it when they run.
engine::Handle<engine::SceneObject> ObjectHandle(const engine::Handle<engine::Button>& button) {
  return button ? engine::Handle<engine::SceneObject>(button->Owner()) : engine::Handle<engine::SceneObject>();
}

}  // namespace

void LevelRewardPopup::Reflect(engine::TypeInfo<LevelRewardPopup>& type) {
  type.Base<orvix::BasePopup>()
      .Field("starCountText", &LevelRewardPopup::starCountText)
      .Field("bonusCoeffContainer", &LevelRewardPopup::bonusCoeffContainer)
      .Field("needle", &LevelRewardPopup::needle)
      .Field("lsCoeffs", &LevelRewardPopup::lsCoeffs)
      .Field("claimAdsButton", &LevelRewardPopup::claimAdsButton)
      .Field("claimButton", &LevelRewardPopup::claimButton)
      .Field("claimNoAdsButton", &LevelRewardPopup::claimNoAdsButton)
      .Field("claimAdsButtonLabel", &LevelRewardPopup::claimAdsButtonLabel)
      .Field("claimNoAdButtonLabel", &LevelRewardPopup::claimNoAdButtonLabel)
      .Field("_timePerTween", &LevelRewardPopup::_timePerTween)
      .Method("OnClaim", &LevelRewardPopup::OnClaim)
      .Method("OnClaimNoAdButton", &LevelRewardPopup::OnClaimNoAdButton)
      .Method("OnClaimAds", &LevelRewardPopup::OnClaimAds)
      .Method("ShowNextPopup", &LevelRewardPopup::ShowNextPopup)
      .Method("PauseCoeffTween", &LevelRewardPopup::PauseCoeffTween)
      .Method("ResumeCoeffTween", &LevelRewardPopup::ResumeCoeffTween);
}

LevelRewardPopup* LevelRewardPopup::Show(int star) {
  auto* popup = orvix::BasePopup::Show<LevelRewardPopup>(kPopupName, orvix::PopupShowMethod::QUEUE);
  if (popup) popup->SetStar(star);
  return popup;
}

// The value falls by one for each slot away from the middle and never below 2: slots 0 to 6 give
// 2, 3, 4, 5, 4, 3, 2, and slot 7 would give 5 - 4 = 1, raised to 2.
int LevelRewardPopup::SlotCoeff(int i) { return std::max(kTopCoeff - std::abs(kMiddleSlot - i), kMinCoeff); }

void LevelRewardPopup::Start() {
  if (claimButton) claimButton->onClick.Add([this] { OnClaim(); }, this);
  if (claimNoAdsButton) claimNoAdsButton->onClick.Add([this] { OnClaimNoAdButton(); }, this);
  // The buttons start inactive at zero scale; LayOutButtons later activates the ones it needs and
  // scales them up to 1.
  for (engine::Button* button : {claimAdsButton.Get(), claimButton.Get(), claimNoAdsButton.Get()}) {
    if (!button) continue;
    button->Owner().SetLocalScale(glm::vec3(0));
    button->Owner().SetActive(false);
  }
  const GameConfig* config = GameConfig::Ins();
  // The local config value, or 0 without a config, is only the fallback for the remote one.
  winCoinAmount = orvix::RemoteConfig::GetInt(RemoteDefine::kWinNormalGold, config ? config->winCoinAmount : 0);
  dailyPuzzleWinCoins =
      orvix::RemoteConfig::GetInt(RemoteDefine::kWinPuzzpleGold, config ? config->dailyPuzzleWinCoins : 0);
}

void LevelRewardPopup::OnShow() {
  orvix::BasePopup::OnShow();
  SoundManager::Ins()->PlayOneShot(SFXDefine::kWin);
  ShowContainer();
}

// The needle and count-up tweens call back into this popup, and the needle loops without end, so
// they must be killed before the popup goes.
void LevelRewardPopup::OnDestroy() {
  coeffTween.Kill();
  buttons_.Kill();
  countUp_.Kill();
}

// Changes the star member along with the label, so the count-up overwrites the claimed base amount
// as it runs.
void LevelRewardPopup::SetStar(int value) {
  star = value;
  if (starCountText) starCountText->SetText(std::to_string(value));
}

void LevelRewardPopup::ShowContainer() {
  bLevel = UserProperty::Level().AsInt();
  UserSaveData* save = UserSaveData::Ins();
  bStar = save ? save->star : 0;
  UpdateUI(kMinCoeff);
  const GameConfig* config = GameConfig::Ins();
  const float sweep = config ? config->needleDuration : 1.f;
  const float width = bonusCoeffContainer ? bonusCoeffContainer->SizeDelta().x : 0.f;
  // Killing the old tween first keeps two sweeps from driving the needle at once. The new one runs
  // from 0 to the container's width and back, in real time, so it doesn't follow the game's time
  // scale.
  coeffTween.Kill();
  coeffTween = engine::tween::Float([this](float x) { SetNeedle(x); }, 0.f, width, sweep)
                   .SetLoops(engine::kEndlessLoops, engine::LoopType::Yoyo)
                   .SetEase(engine::Ease::InOutFlash)
                   .SetTarget(*this)
                   .InRealTime();
  LayOutButtons();
}

void LevelRewardPopup::SetNeedle(float x) {
  if (!needle) return;
  glm::vec2 position = needle->AnchoredPosition();
  position.x = x;
  needle->SetAnchoredPosition(position);
  for (std::size_t i = 0; i < lsCoeffs.size(); ++i) {
    const engine::RectTransform* slot = lsCoeffs[i].Get();
    if (!slot) continue;
    const float half = slot->Size().x * 0.5f;
    const float centre = slot->AnchoredPosition().x;
    // The range is half-open, so an edge shared by two slots belongs to the right one: a slot
    // centred at 150 and 100 wide takes 100 up to, but not including, 200. Between slots the last
    // coefficient stays.
    if (x >= centre - half && x < centre + half) {
      UpdateUI(SlotCoeff(static_cast<int>(i)));
      return;
    }
  }
}

void LevelRewardPopup::UpdateUI(int c) {
  c = std::max(c, kMinCoeff);
  // The needle calls this on each step; the labels are rewritten only when the coefficient
  // changes.
  if (c == coeff) return;
  coeff = c;
  const std::string text = std::to_string(c);
  if (claimAdsButtonLabel) claimAdsButtonLabel->SetParameter("CLAIM", text);
  if (claimNoAdButtonLabel) claimNoAdButtonLabel->SetParameter("CLAIM", text);
}

void LevelRewardPopup::LayOutButtons() {
  buttons_.Kill();
  buttons_ = engine::tween::NewSequence();
  buttons_.SetTarget(*this).InRealTime();
  buttons_.AppendInterval(kLayoutWait);
  // Uses bLevel, which ShowContainer sets beforehand. With the fallback of 5, level 5 still gets
  // the single no-ad button, while level 6 gets the ad and plain buttons.
  const bool pastTutorial = orvix::RemoteConfig::GetInt(RemoteDefine::kLevelCompleteTutorial, 5) < bLevel;
  if (!pastTutorial) {
    buttons_.AppendCallback([button = ObjectHandle(claimNoAdsButton), seconds = _timePerTween] {
      if (!button) return;
      button->SetActive(true);
      engine::tween::Scale(button, 1.f, seconds).InRealTime();
    });
    return;
  }
  engine::Handle<engine::SceneObject> ads = ObjectHandle(claimAdsButton);
  engine::Handle<engine::SceneObject> plain = ObjectHandle(claimButton);
  buttons_.AppendCallback([ads, plain] {
    if (ads) ads->SetActive(true);
    if (plain) plain->SetActive(true);
  });
  if (ads) buttons_.Append(engine::tween::Scale(ads, 1.f, _timePerTween));
  // The plain claim is already active but at zero scale, and grows only 4 seconds after the ad
  // button has finished growing.
  buttons_.AppendInterval(kPlainClaimWait);
  if (plain) buttons_.Append(engine::tween::Scale(plain, 1.f, _timePerTween));
}

void LevelRewardPopup::StopClaims(std::initializer_list<engine::Button*> buttons) {
  // Stopping the needle also freezes coeff, so the multiplied claim uses the slot reached at the
  // tap.
  coeffTween.Kill();
  for (engine::Button* button : buttons) {
    if (!button) continue;
    button->interactable = false;
    // The ad button would take taps again at the next ad change.
    if (auto* ads = button->Owner().GetComponent<orvix::ads::UIRewardAdsButton>()) ads->KeepOff();
  }
}

// One gate for all three claim buttons: the first tap wins and later ones do nothing, so a win is
// booked once.
bool LevelRewardPopup::TakeClaim() {
  if (claimed_) return false;
  claimed_ = true;
  return true;
}

void LevelRewardPopup::AddLifeIfMissing() {
  std::shared_ptr<orvix::Currency> life = Life::GetCurrency();
  // A full life count is left alone, and so is a missing currency.
  if (life && life->Value() < life->MaxValue()) Life::AddValue(1, true);
}

void LevelRewardPopup::OnClaim() {
  if (!TakeClaim()) return;
  StopClaims({claimAdsButton.Get(), claimButton.Get()});
  AddLifeIfMissing();
  if (UserSaveData* save = UserSaveData::Ins()) save->AddStar(star);
  ClaimAction();
  ShowNextPopup();
}

void LevelRewardPopup::OnClaimAds() {
  if (!TakeClaim()) return;
  StopClaims({claimAdsButton.Get(), claimButton.Get()});
  OnClaimMulti();
}

void LevelRewardPopup::OnClaimNoAdButton() {
  if (!TakeClaim()) return;
  StopClaims({claimNoAdsButton.Get()});
  OnClaimMulti();
}

void LevelRewardPopup::OnClaimMulti() {
  // Set here as well, so that coming in without TakeClaim still shuts out later claims.
  claimed_ = true;
  AddLifeIfMissing();
  // Must come before the count-up, which changes star: 10 stars at coefficient 4 are saved as 40,
  // while the label then runs from 10 to 40.
  if (UserSaveData* save = UserSaveData::Ins()) save->AddStar(star * coeff);
  ClaimAction();
  CountUpThenNext();
}

engine::Routine LevelRewardPopup::CountUpThenNext() {
  // Both ends are read up front because SetStar overwrites star during the tween.
  const int from = star;
  const int to = star * coeff;
  countUp_ = engine::tween::Int([this](int shown) { SetStar(shown); }, from, to, kCountUpSeconds).SetTarget(*this);
  co_await engine::Seconds(kCountUpSeconds);
  // The tween may still be running when the fixed wait ends, so the final number is awaited before
  // the last pause.
  co_await engine::Until([this] { return !countUp_.IsPlaying(); });
  co_await engine::Seconds(kNextPopupWait);
  ShowNextPopup();
}

// Books the win by mode. A daily puzzle earns its coins and returns early, so the normal level,
// decor and object pool stay untouched.
void LevelRewardPopup::ClaimAction() {
  UserSaveData* save = UserSaveData::Ins();
  if (DailyPuzzleDefine::DPMode()) {
    const engine::DateTime day = DailyPuzzleDefine::Day();
    if (save) save->UserTrackingWin(PlayMode::DailyPuzzle, day.Day());
    AddPending(UserProperty::kUserCoin, dailyPuzzleWinCoins);
    // The save appends whatever it is given; a day won again (a replay) must not count twice toward its month's chests.
    if (save && !save->DPIsCompletedDay(day, day.Day())) save->DPCompleteDay(day, day.Day());
    return;
  }
  // Read once before the level is raised: a win at level 12 is tracked as 12, and 13 is stored.
  const int level = UserProperty::Level().AsInt();
  if (save) {
    save->UserTrackingWin(PlayMode::Normal, level);
    save->EndGame();
  }
  UserProperty::SetLevel(level + 1);
  const GameConfig* config = GameConfig::Ins();
  AddPending(UserProperty::kUserDecor, config ? config->winDecorAmount : 0);
  AddPending(UserProperty::kUserCoin, winCoinAmount);
  if (save) save->ShufflePoolObjects(false);
}

void LevelRewardPopup::ShowNextPopup() {
  // Lets the next popup open only once, whether a claim or a call by its reflected name gets here
  // first.
  if (nextShown_) return;
  nextShown_ = true;
  LevelCompletePopup::Show(bLevel, bStar);
  Hide();
}

// While the needle is paused, coeff keeps the value of the slot it last reached.
void LevelRewardPopup::PauseCoeffTween() { coeffTween.Pause(); }

void LevelRewardPopup::ResumeCoeffTween() { coeffTween.Play(); }

}  // namespace game
