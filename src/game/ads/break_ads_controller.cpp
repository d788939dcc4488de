/*
 * Runs announced ad breaks inside a level, each reached through an item mark or a time mark.
 * EnterLevel fills the two lists of marks and one list of done flags; Match and the level timer's
 * ticks both look at the first unset flag, so either trigger uses up the same break. From there
 * control passes through BeginCountdownAds, OnEndCountdownNotify, StartBreakAds and EndBreakAds,
 * linked by the count-down and by real-time delayed calls. The flags pending_, counting_ and
 * ownPause_ record how far a break has come, and CancelBreak leaves that path early while pending_
 * is set.
 */
#include "game/ads/break_ads_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"
#include "framework/foundation/scene/tick_interval.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/ads/ads_level_handler.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/state/user_property.h"

namespace game {
namespace {

using Handler = GameBroker::Handler;

constexpr float kTileMarksDelay = 0.3f;
constexpr float kBannerSeconds = 1;
// At this many seconds left or fewer, a timer resumed after a break gets its TimeOut animation
// triggered.
constexpr float kWarningSeconds = 5;

std::string Join(const std::vector<int>& values) {
  std::string text;
  for (int value : values) text += (text.empty() ? "" : ", ") + std::to_string(value);
  return text;
}

void Show(const engine::Handle<engine::Text>& text, bool shown) {
  if (text) text->Owner().SetActive(shown);
}

}  // namespace

void BreakAdsController::Reflect(engine::TypeInfo<BreakAdsController>& type) {
  type.Base<engine::Component>()
      .Field("numberOfAds", &BreakAdsController::numberOfAds)
      .Field("levelTimer", &BreakAdsController::levelTimer)
      .Field("breakText", &BreakAdsController::breakText)
      .Field("countDownText", &BreakAdsController::countDownText)
      .Field("countDownTime", &BreakAdsController::countDownTime)
      .Field("breakAds", &BreakAdsController::breakAds)
      .Method("BeginCountdownAds", &BreakAdsController::BeginCountdownAds)
      .Method("StartBreakAds", &BreakAdsController::StartBreakAds)
      .Method("OnTimerUpdate", &BreakAdsController::OnTimerUpdate)
      .Method("OnEndCountdownNotify", &BreakAdsController::OnEndCountdownNotify);
}

// Stores the banner's resting place, from which BeginCountdownAds derives its target and to which
// ResetBanner returns it.
void BreakAdsController::Start() {
  if (!breakAds) return;
  glm::vec2 at = breakAds->AnchoredPosition();
  originalBreakAdsPos = {at.x, at.y, 0};
}

void BreakAdsController::OnEnable() {
  timesShowAds.clear();
  showAdsCheck.clear();
  tilesCountWhenShowAds.clear();
  GameBroker::Subscribe("EnterLevel", Handler::Bind(*this, &BreakAdsController::SetUpValueForBreakAds), true);
  // Both conditions must hold to skip the triggers. A VIP player with a nonzero count still
  // subscribes, and BreakGate then turns the marks down.
  if (UserProperty::Vip().AsInt() != 0 && numberOfAds == 0) return;
  Show(breakText, false);
  Show(countDownText, true);
  Subscribe();
}

void BreakAdsController::OnDisable() {
  GameBroker::Unsubscribe("EnterLevel", Handler::Bind(*this, &BreakAdsController::SetUpValueForBreakAds));
  Unsubscribe();
  // A level left during a break, by going home from its popups, leaves no lock on the shops and settings behind.
  if (GameManager* gameManager = GameBroker::GetGameManager()) CancelBreak(*gameManager);
  // CancelBreak is not reached without a game manager and does nothing without a pending break, so
  // the steps and flags are cleared here as well.
  KillSteps();
  pending_ = false;
  counting_ = false;
  ownPause_ = false;
}

void BreakAdsController::Subscribe() {
  // OnEnable can return before it gets here; the flag lets Unsubscribe tell that there is nothing
  // to undo.
  subscribed_ = true;
  GameBroker::Subscribe("EnterLevel", Handler::Bind(*this, &BreakAdsController::CalculateTheTimeToShowAds), true);
  GameBroker::Subscribe("Match", Handler::Bind(*this, &BreakAdsController::CheckWhenMatchTile), false);
  GameBroker::Subscribe("EndGame", Handler::Bind(*this, &BreakAdsController::CancelBreak), false);
  GameBroker::Subscribe("Pause", Handler::Bind(*this, &BreakAdsController::OnLevelPaused), false);
  if (levelTimer && levelTimer->timer) {
    // The lambda is added with this as its owner, which is the key RemoveOwner uses in
    // Unsubscribe.
    levelTimer->timer->GetTickInterval().onTick.Add([this] { OnTimerUpdate(); }, this);
  }
  if (countDownTime) countDownTime->OnEndCountdown.Add([this] { OnEndCountdownNotify(); }, this);
}

void BreakAdsController::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  GameBroker::Unsubscribe("EnterLevel", Handler::Bind(*this, &BreakAdsController::CalculateTheTimeToShowAds));
  GameBroker::Unsubscribe("Match", Handler::Bind(*this, &BreakAdsController::CheckWhenMatchTile));
  GameBroker::Unsubscribe("EndGame", Handler::Bind(*this, &BreakAdsController::CancelBreak));
  GameBroker::Unsubscribe("Pause", Handler::Bind(*this, &BreakAdsController::OnLevelPaused));
  if (levelTimer && levelTimer->timer) levelTimer->timer->GetTickInterval().onTick.RemoveOwner(this);
  if (countDownTime) countDownTime->OnEndCountdown.RemoveOwner(this);
}

void BreakAdsController::SetUpValueForBreakAds(GameManager& gameManager) {
  // A break still running belongs to the level that was left.
  CancelBreak(gameManager);
  numberOfAds = gameManager.breakAdsShowCount;
  showAdsCheck = CreateBoolList(numberOfAds);
  // A count still waiting from an earlier entry would otherwise overwrite the marks of this one.
  tileMarksLater_.Kill();
  if (gameManager.items.empty()) {
    // The items may not be in the list yet at entry: count them a moment later, whatever is there by then.
    engine::Handle<GameManager> level(gameManager);
    tileMarksLater_ = engine::tween::DelayedCall(kTileMarksDelay,
                                                 [this, level] {
                                                   // The level may be gone when the delay ends, so the
                                                   // handle is resolved again before use.
                                                   if (GameManager* found = level.Get()) SetUpTileMarks(*found);
                                                 })
                          .InRealTime(true)
                          .SetTarget(*this);
    return;
  }
  SetUpTileMarks(gameManager);
}

void BreakAdsController::SetUpTileMarks(GameManager& gameManager) {
  totalTile = static_cast<int>(gameManager.items.size());
  tilesCountWhenShowAds = CalculateWhenToShowAdsBaseOnCurrentTileOnTheScene();
  engine::LogInfo("Break ads: {} items, item marks [{}]", totalTile, Join(tilesCountWhenShowAds));
}

// Gives the item counts at which breaks start, highest first because the pile shrinks. With 90
// items and 2 breaks there are 30 steps and a share of 10, so the marks are 60 and 30. Dividing by
// one more than the number of breaks keeps a stretch of play before the first and after the last.
std::vector<int> BreakAdsController::CalculateWhenToShowAdsBaseOnCurrentTileOnTheScene() const {
  std::vector<int> marks;
  if (numberOfAds <= 0) return marks;
  int steps = totalTile / 3;
  int share = steps / (numberOfAds + 1);
  for (int i = 1; i <= numberOfAds; ++i) marks.push_back(3 * share * i);
  std::ranges::reverse(marks);
  return marks;
}

// Gives the seconds left at which breaks are due, highest first to match a timer that runs down. A
// level of 300 seconds with 2 breaks has a share of 100 and the marks 200 and 100. The order must
// agree with the item marks, since one index serves both lists.
void BreakAdsController::CalculateTheTimeToShowAds(GameManager& gameManager) {
  timesShowAds.clear();
  if (numberOfAds == 0) return;
  totalTime = engine::SaturatingCast<int>(std::nearbyint(static_cast<double>(gameManager.time)));
  int share = totalTime / (numberOfAds + 1);
  for (int i = 1; i <= numberOfAds; ++i) timesShowAds.push_back(share * i);
  std::ranges::reverse(timesShowAds);
  engine::LogInfo("Break ads: {} s, time marks [{}]", totalTime, Join(timesShowAds));
}

std::vector<bool> BreakAdsController::CreateBoolList(int size) {
  // A negative size gives an empty list; cast unclamped, it would become a huge unsigned number.
  return std::vector<bool>(static_cast<std::size_t>(std::max(size, 0)), false);
}

// The index of the next break still to happen, or -1 when the list is empty or all its breaks have
// started.
int BreakAdsController::GetFirstFalseIndex() const {
  auto found = std::ranges::find(showAdsCheck, false);
  return found == showAdsCheck.end() ? -1 : static_cast<int>(found - showAdsCheck.begin());
}

// Reads the remote threshold on each call, while AdsLevelHandler keeps its first reading for the
// run.
bool BreakAdsController::BreakGate() {
  GameConfig* config = GameConfig::Ins();
  int level = orvix::RemoteConfig::GetInt(RemoteDefine::kLevelShowAds, config ? config->interAdsLevel : 0);
  return UserProperty::Level().AsInt() >= level && UserProperty::Vip().AsInt() == 0;
}

void BreakAdsController::CheckWhenMatchTile(GameManager& gameManager) {
  // A mark reached while a break still runs starts the next break's count-down afresh: the item count passes each
  // mark once, so waiting would leave that break to the time trigger alone.
  int index = GetFirstFalseIndex();
  if (index < 0) return;
  auto at = static_cast<std::size_t>(index);
  // A mark of 0 comes from a pile too small to share out, such as 6 items for 2 breaks, where 2 /
  // 3 gives 0. Such a break is left to the time trigger.
  if (at >= tilesCountWhenShowAds.size() || tilesCountWhenShowAds[at] == 0) return;
  if (static_cast<int>(gameManager.items.size()) != tilesCountWhenShowAds[at] || !BreakGate()) return;
  engine::LogInfo("Break ads: break {} at {} items", index, tilesCountWhenShowAds[at]);
  BeginCountdownAds();
  // Set only after the gate has let the break start, so a mark met behind a closed gate leaves the
  // break open for the other trigger.
  showAdsCheck[at] = true;
}

void BreakAdsController::OnTimerUpdate() {
  if (timesShowAds.empty() || !levelTimer) return;
  int index = GetFirstFalseIndex();
  if (index < 0) return;
  auto at = static_cast<std::size_t>(index);
  if (at >= timesShowAds.size()) return;
  int left = engine::SaturatingCast<int>(levelTimer->Seconds());
  // The count-down's length is added so that it ends near the mark: for a mark of 200 it starts at
  // 206 seconds left. Further ticks within that same second do not start it twice, because the
  // flag set below moves the index on.
  if (left != timesShowAds[at] + static_cast<int>(kCountDownSeconds) || !BreakGate()) return;
  engine::LogInfo("Break ads: break {} at {} s", index, timesShowAds[at]);
  BeginCountdownAds();
  showAdsCheck[at] = true;
}

void BreakAdsController::BeginCountdownAds() {
  pending_ = true;
  counting_ = true;
  if (GameManager* gameManager = GameBroker::GetGameManager()) gameManager->isAboutToShowAds = true;
  if (breakAds) {
    engine::Handle<engine::RectTransform> banner(*breakAds);
    // The target mirrors a negative resting x to the positive side: from -300 the banner slides to
    // 300. The y stays as it is.
    glm::vec2 to{std::abs(originalBreakAdsPos.x), banner->AnchoredPosition().y};
    bannerMove_.Kill();
    bannerMove_ = engine::tween::To<glm::vec2>(
                      *breakAds, [banner] { return banner->AnchoredPosition(); },
                      [banner](glm::vec2 position) { banner->SetAnchoredPosition(position); }, to, kBannerSeconds)
                      .InRealTime(true);
  }
  if (countDownTime) countDownTime->StartWithDuration(kCountDownSeconds);
}

void BreakAdsController::OnEndCountdownNotify() {
  // An end that arrives after the break was dropped must not start an ad.
  if (!pending_) return;
  counting_ = false;
  Show(breakText, true);
  Show(countDownText, false);
  // breakStep_ holds whichever delayed step comes next, the ad's start or the break's end, so the
  // old one is stopped before it is replaced.
  breakStep_.Kill();
  breakStep_ =
      engine::tween::DelayedCall(kBreakLabelSeconds, [this] { StartBreakAds(); }).InRealTime(true).SetTarget(*this);
}

void BreakAdsController::StartBreakAds() {
  GameManager* gameManager = GameBroker::GetGameManager();
  // A level lost, or held by a popup, while the break was announced gets no ad over it.
  if (gameManager && !gameManager->inGame) {
    CancelBreak(*gameManager);
    return;
  }
  // The hold is taken only from a timer that is really running. A frozen timer counts as running
  // even if its ticker is paused, so that EndBreakAds can carry the freeze on; a timer already
  // paused otherwise is left to whoever paused it.
  ownPause_ = levelTimer && levelTimer->timer && levelTimer->timer->Counting() &&
              (levelTimer->frozen || !levelTimer->timer->GetTickInterval().Paused());
  if (ownPause_) levelTimer->Pause();
  engine::LogInfo("Start Ads");
  if (gameManager) gameManager->notShowSettingPauseApp = true;
  // The empty callback means the ad's result is not heard here; the break ends by the delay below,
  // whether or not an ad was shown.
  AdsLevelHandler::CheckInterstitialAdsForce("default", {});
  breakStep_.Kill();
  breakStep_ = engine::tween::DelayedCall(kAdSeconds, [this] { EndBreakAds(); }).InRealTime(true).SetTarget(*this);
}

void BreakAdsController::EndBreakAds() {
  engine::LogInfo("Finish Show Ads");
  // A break announced during this one keeps its count-down, banner and shop lock.
  pending_ = counting_;
  GameManager* gameManager = GameBroker::GetGameManager();
  if (gameManager && !counting_) gameManager->isAboutToShowAds = false;
  // The timer is given back only if this break still holds it and the level is in play.
  bool resume = ownPause_ && levelTimer && (!gameManager || gameManager->inGame);
  ownPause_ = false;
  if (resume) {
    engine::Animator* animator = levelTimer->timeOutAnimator.Get();
    // A frozen timer continues through its freeze tween, since resuming the timer itself would end
    // the freeze early.
    if (levelTimer->frozen && levelTimer->freezeTween) {
      levelTimer->freezeTween.Play();
      if (animator) animator->SetTrigger("Appear");
    } else {
      levelTimer->ResumeTimerWith(levelTimer->Seconds());
      if (animator && levelTimer->Seconds() <= kWarningSeconds) animator->SetTrigger("TimeOut");
    }
  }
  if (!counting_) {
    ResetBanner();
    return;
  }
  // The next break is already counting down, so only the labels switch back and the banner stays
  // out.
  Show(breakText, false);
  Show(countDownText, true);
}

// Safe to call at any time as far as state goes: without a pending break it returns before
// touching the shop lock or the banner.
void BreakAdsController::CancelBreak(GameManager& gameManager) {
  if (!pending_) return;
  engine::LogInfo("Break ads: break dropped");
  KillSteps();
  pending_ = false;
  counting_ = false;
  ownPause_ = false;
  gameManager.isAboutToShowAds = false;
  ResetBanner();
}

void BreakAdsController::OnLevelPaused(GameManager&) {
  // Whoever paused the level now holds the timer and gives it back.
  ownPause_ = false;
}

void BreakAdsController::ResetBanner() {
  // Stopped first, or the slide would go on moving the banner away from the place restored below.
  bannerMove_.Kill();
  if (breakAds) breakAds->SetAnchoredPosition({originalBreakAdsPos.x, originalBreakAdsPos.y});
  Show(breakText, false);
  Show(countDownText, true);
}

// Stops what drives a running break. The delayed item count in tileMarksLater_ belongs to the
// level's set-up and is left alone.
void BreakAdsController::KillSteps() {
  bannerMove_.Kill();
  breakStep_.Kill();
  // The count-down's end is not heard without a pending break; the stopped ticker keeps it from running on.
  if (countDownTime) countDownTime->GetTickInterval().Pause();
}

}  // namespace game
