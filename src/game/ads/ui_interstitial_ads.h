#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "game/ads/ui_inter_ads_count_down.h"
#include "game/level/hud/ui_timer.h"
#include "game/screens/views/in_game_view.h"

namespace game {

class GameManager;

// A break offered after a number of matches: a count-down slides in, then a break prompt; the scene's break
// sequence holds the level for an interstitial. Matching on instead of taking the break raises the next threshold.
// The level is resumed on a match only when the break itself had paused it.
class UIInterstitialAds : public engine::Component {
 public:
  static constexpr int kLevelShowBreakAds = 20;

  static void Reflect(engine::TypeInfo<UIInterstitialAds>& type);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetUpStarGame();
  void OnMatch(GameManager& gameManager);
  bool RealyEnd(GameManager& gameManager) const;
  void AnimCountDownTime();
  void CountDownTime();
  void OnEndCountdown();
  void ShowMask(GameManager& gameManager);
  void UnshowMask(GameManager& gameManager);
  void ShowAds();
  void AnimShowBGBreakAds(GameManager& gameManager);
  void AnimShowBGBreakAdsNoMatch(GameManager& gameManager);

  engine::Handle<engine::SceneObject> Mask;
  engine::Handle<engine::SceneObject> BreakaTime;
  engine::Handle<engine::SceneObject> UICountDownTime;
  engine::Handle<engine::SceneObject> BGShowAds;
  engine::Handle<engine::SceneObject> UIInterstitialAdsFrame;
  engine::Handle<engine::SceneObject> IconAds;
  engine::Handle<engine::SceneObject> BreakadsText;
  engine::Handle<UIInterAdsCountDown> countDownTime;
  engine::Handle<UITimer> Timer;
  engine::Handle<engine::RectTransform> containerRectt;
  engine::Handle<InGameView> inGameView;
  float InterstitialAdsTime = 0;
  int numMatchShowAds = 0;
  int numMatchEnd = 0;
  int lastMatch = 0;
  int numMatch = 0;
  int LevelShowAds = kLevelShowBreakAds;
  int Level = 0;
  bool isBreakATimeShown = false;
  // Some break sequence has started in this view's life.
  bool ShowingAds = false;

 private:
  void Listen(bool listen);
  void RunBreak(GameManager& gameManager, bool raiseThreshold);
  engine::Tween Slide(float x);
  float HiddenX() const;
  // Scene-bound forms of the break sequences, on the scene's level controller.
  void StartBreak();
  void StartBreakNoMatch();

  bool listening_ = false;
  // The level was paused by the break and not yet resumed.
  bool maskPaused_ = false;
  engine::Sequence sequence_;
};

}  // namespace game
