/*
 * Runs an ad break inside a level: matches lead to a count-down, its end shows a prompt, and a
 * break sequence pauses the level, asks for an interstitial and resumes. OnMatch starts
 * AnimCountDownTime at the threshold, the slide ends in CountDownTime, and the timer's end event
 * calls OnEndCountdown. StartBreak and StartBreakNoMatch both lead to RunBreak. All phases share
 * sequence_, so starting one kills the one before, while lastMatch, isBreakATimeShown and
 * maskPaused_ carry state between them.
 */
#include "game/ads/ui_interstitial_ads.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"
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

constexpr float kSlideSeconds = 1;
constexpr float kPromptDelay = 0.5f;
constexpr float kAdWait = 1;

void Show(const engine::Handle<engine::SceneObject>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

void UIInterstitialAds::Reflect(engine::TypeInfo<UIInterstitialAds>& type) {
  type.Base<engine::Component>()
      .Field("Mask", &UIInterstitialAds::Mask)
      .Field("BreakaTime", &UIInterstitialAds::BreakaTime)
      .Field("UICountDownTime", &UIInterstitialAds::UICountDownTime)
      .Field("BGShowAds", &UIInterstitialAds::BGShowAds)
      .Field("UIInterstitialAdsFrame", &UIInterstitialAds::UIInterstitialAdsFrame)
      .Field("IconAds", &UIInterstitialAds::IconAds)
      .Field("BreakadsText", &UIInterstitialAds::BreakadsText)
      .Field("countDownTime", &UIInterstitialAds::countDownTime)
      .Field("Timer", &UIInterstitialAds::Timer)
      .Field("containerRectt", &UIInterstitialAds::containerRectt)
      .Field("inGameView", &UIInterstitialAds::inGameView)
      .Method("SetUpStarGame", &UIInterstitialAds::SetUpStarGame)
      .Method("AnimCountDownTime", &UIInterstitialAds::AnimCountDownTime)
      .Method("ShowAds", &UIInterstitialAds::ShowAds)
      .Method("AnimShowBGBreakAds", &UIInterstitialAds::StartBreak)
      .Method("AnimShowBGBreakAdsNoMatch", &UIInterstitialAds::StartBreakNoMatch);
}

void UIInterstitialAds::Start() { SetUpStarGame(); }

void UIInterstitialAds::OnEnable() { Listen(UserProperty::Vip().AsInt() == 0); }

void UIInterstitialAds::OnDisable() {
  Listen(false);
  sequence_.Kill();
}

void UIInterstitialAds::Listen(bool listen) {
  // Makes repeated calls harmless: OnDisable after an OnEnable that did not subscribe has nothing
  // to undo.
  if (listen == listening_) return;
  listening_ = listen;
  if (listen) {
    GameBroker::Subscribe("Match", Handler::Bind(*this, &UIInterstitialAds::OnMatch), false);
    if (countDownTime) countDownTime->OnEndCountdown.Add([this] { OnEndCountdown(); }, this);
    return;
  }
  GameBroker::Unsubscribe("Match", Handler::Bind(*this, &UIInterstitialAds::OnMatch));
  if (countDownTime) countDownTime->OnEndCountdown.RemoveOwner(this);
}

// The container's own width to the left: 300 wide gives x = -300. Without a container it is 0.
float UIInterstitialAds::HiddenX() const { return containerRectt ? -containerRectt->Size().x : 0.f; }

// Runs at Start and again from OnMatch when the level has ended. Reading numMatchShowAds from the
// config also undoes the raises made during play.
void UIInterstitialAds::SetUpStarGame() {
  LevelShowAds = orvix::RemoteConfig::GetInt(RemoteDefine::kLevelShowBreakAds, kLevelShowBreakAds);
  if (GameConfig* config = GameConfig::Ins()) {
    InterstitialAdsTime = static_cast<float>(config->interAdsTime);
    numMatchShowAds = config->numMatchShowAds;
    numMatchEnd = config->numMatchRealyEnd;
  }
  if (containerRectt) containerRectt->SetAnchoredPosition({HiddenX(), containerRectt->AnchoredPosition().y});
  if (inGameView) Level = inGameView->GetLevel();
  Show(Mask, false);
  Show(BGShowAds, true);
  Show(UIInterstitialAdsFrame, true);
}

void UIInterstitialAds::OnMatch(GameManager& gameManager) {
  // Comes before every early return, so any match lifts the break's pause, the ending one
  // included.
  UnshowMask(gameManager);
  numMatch = inGameView ? inGameView->GetNumMatch() : 0;
  if (gameManager.endGame) {
    SetUpStarGame();
    return;
  }
  // The threshold has to be met exactly: with 5, only the state of 5 matches passes. Ruling out 0
  // keeps a threshold of 0 from passing before anything is matched.
  if (numMatch != 0 && numMatch == numMatchShowAds && Level >= LevelShowAds && !isBreakATimeShown) {
    if (!RealyEnd(gameManager)) {
      AnimCountDownTime();
      return;
    }
  }
  // lastMatch is the count when the prompt appeared. If that was 10, the match that makes it 11
  // raises a threshold of 10 to 21.
  if (numMatch == lastMatch + 1 && isBreakATimeShown) numMatchShowAds = 2 * numMatchShowAds + 1;
}

bool UIInterstitialAds::RealyEnd(GameManager& gameManager) const {
  // Items count in threes: 30 items make 10 groups, so with numMatch 8 and numMatchEnd 2 the test
  // is 2 >= 2, and no break is offered. The cast keeps the subtraction signed, so a negative
  // remainder does not wrap to a huge number.
  return numMatchEnd >= static_cast<int>(gameManager.items.size()) / 3 - numMatch;
}

engine::Tween UIInterstitialAds::Slide(float x) {
  // An empty delay of the same length stands in for the slide, so the callbacks after it still run
  // at their usual times.
  if (!containerRectt) return engine::tween::DelayedCall(kSlideSeconds, [] {});
  engine::Handle<engine::RectTransform> rect(*containerRectt);
  // The target is fixed when the tween is built, not when it starts, and keeps the current y so
  // that only x is meant to move.
  glm::vec2 to{x, rect->AnchoredPosition().y};
  return engine::tween::To<glm::vec2>(
      *containerRectt, [rect] { return rect->AnchoredPosition(); },
      [rect](glm::vec2 position) { rect->SetAnchoredPosition(position); }, to, kSlideSeconds);
}

void UIInterstitialAds::AnimCountDownTime() {
  isBreakATimeShown = false;
  Show(BreakaTime, false);
  Show(BGShowAds, false);
  sequence_.Kill();
  sequence_ = engine::tween::NewSequence();
  // The count-down starts only after the panel has slid in, so the slide's second is not taken
  // from the player's time.
  sequence_.Append(Slide(0)).AppendCallback([this] { CountDownTime(); }).SetTarget(*this);
}

void UIInterstitialAds::CountDownTime() {
  if (countDownTime) countDownTime->StartWithDuration(InterstitialAdsTime);
  Show(UICountDownTime, true);
}

void UIInterstitialAds::OnEndCountdown() {
  Show(UICountDownTime, false);
  sequence_.Kill();
  sequence_ = engine::tween::NewSequence();
  sequence_.AppendInterval(kPromptDelay)
      .AppendCallback([this] {
        Show(BreakaTime, true);
        isBreakATimeShown = true;
        // Taken when the prompt appears, not when the count-down began, so matches made during the
        // count-down do not count as passing over the prompt.
        lastMatch = numMatch;
      })
      .SetTarget(*this);
}

void UIInterstitialAds::ShowMask(GameManager& gameManager) {
  gameManager.Pause();
  maskPaused_ = true;
  Show(Mask, true);
}

void UIInterstitialAds::UnshowMask(GameManager& gameManager) {
  // Only the break's own pause is lifted: a level held by a popup stays held.
  if (maskPaused_) {
    maskPaused_ = false;
    gameManager.Resume();
  }
  Show(Mask, false);
}

void UIInterstitialAds::ShowAds() {
  if (GameManager* gameManager = GameBroker::GetGameManager()) gameManager->notShowSettingPauseApp = true;
  AdsLevelHandler::CheckInterstitialAds("default", {});
}

void UIInterstitialAds::AnimShowBGBreakAds(GameManager& gameManager) { RunBreak(gameManager, false); }

void UIInterstitialAds::AnimShowBGBreakAdsNoMatch(GameManager& gameManager) { RunBreak(gameManager, true); }

void UIInterstitialAds::StartBreak() {
  if (GameManager* gameManager = GameBroker::GetGameManager()) AnimShowBGBreakAds(*gameManager);
}

void UIInterstitialAds::StartBreakNoMatch() {
  if (GameManager* gameManager = GameBroker::GetGameManager()) AnimShowBGBreakAdsNoMatch(*gameManager);
}

// Takes about four seconds: one to slide out, one to slide back in as the ad backdrop, one to
// wait, and one to slide out after the ad request. raiseThreshold also raises the match threshold.
void UIInterstitialAds::RunBreak(GameManager& gameManager, bool raiseThreshold) {
  ShowingAds = true;
  // The level may go away while the sequence runs, so the steps hold a handle and check it again
  // each time.
  engine::Handle<GameManager> level(gameManager);
  sequence_.Kill();
  sequence_ = engine::tween::NewSequence();
  sequence_.Append(Slide(HiddenX()))
      .AppendCallback([this, level] {
        Show(BGShowAds, true);
        Show(UIInterstitialAdsFrame, false);
        Show(IconAds, false);
        Show(BreakadsText, false);
        // The pause falls while the panel is out of view, between the two slides.
        if (GameManager* found = level.Get()) ShowMask(*found);
      })
      .Append(Slide(0))
      .AppendCallback([this] {
        Show(IconAds, true);
        Show(BreakadsText, true);
        if (Timer) Timer->Pause();
      })
      .AppendInterval(kAdWait)
      .AppendCallback([this, raiseThreshold, level] {
        ShowAds();
        // The same raise as in OnMatch: 5 becomes 11, then 23.
        if (raiseThreshold) numMatchShowAds = 2 * numMatchShowAds + 1;
        // The break's timer hold ends here; a level paused by anyone else keeps its timer held.
        if (Timer && maskPaused_ && level && !level->endGame) Timer->ResumeTimerWith(Timer->Seconds());
      })
      .Append(Slide(HiddenX()))
      .AppendCallback([this, level] {
        GameManager* found = level.Get();
        if (found) UnshowMask(*found);
        Show(BGShowAds, true);
        Show(UIInterstitialAdsFrame, true);
        lastMatch = 0;
        // Reset before the OnMatch call below, which reads it. UnshowMask has already cleared
        // maskPaused_, so that call does not resume the level a second time.
        isBreakATimeShown = false;
        if (found) OnMatch(*found);
      })
      .SetTarget(*this);
}

}  // namespace game
