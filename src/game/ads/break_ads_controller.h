#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/ads/ui_inter_ads_count_down.h"
#include "game/level/hud/ui_timer.h"

namespace game {

class GameManager;

// Short announced breaks for a full-screen ad inside a running level, spread evenly over the pile and over the
// level time: a break starts at whichever mark comes first, the match that leaves its item count or the tick six
// seconds before its time mark, and each break happens once a level, in order; a mark reached during a break
// announces the next one at once. A break counts down, shows its label,
// then holds the level timer through the ad; it gives back only a hold of its own, and a level that ends first
// drops the break still to come.
class BreakAdsController : public engine::Component {
 public:
  static constexpr float kCountDownSeconds = 6;
  static constexpr float kBreakLabelSeconds = 2;
  static constexpr float kAdSeconds = 1;

  static void Reflect(engine::TypeInfo<BreakAdsController>& type);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetUpValueForBreakAds(GameManager& gameManager);
  void CalculateTheTimeToShowAds(GameManager& gameManager);
  void CheckWhenMatchTile(GameManager& gameManager);
  void OnTimerUpdate();
  void OnEndCountdownNotify();
  void BeginCountdownAds();
  void StartBreakAds();
  std::vector<int> CalculateWhenToShowAdsBaseOnCurrentTileOnTheScene() const;
  static std::vector<bool> CreateBoolList(int size);
  int GetFirstFalseIndex() const;

  // A break has begun and not ended yet.
  bool BreakPending() const { return pending_; }

  int numberOfAds = 2;
  int totalTime = 0;
  int totalTile = 0;
  engine::Handle<UITimer> levelTimer;
  std::vector<int> timesShowAds;
  std::vector<bool> showAdsCheck;
  std::vector<int> tilesCountWhenShowAds;
  engine::Handle<engine::Text> breakText;
  engine::Handle<engine::Text> countDownText;
  engine::Handle<UIInterAdsCountDown> countDownTime;
  engine::Handle<engine::RectTransform> breakAds;
  glm::vec3 originalBreakAdsPos{0};

 private:
  // Both triggers: the player's level reaches the ad threshold and the player sees ads.
  static bool BreakGate();
  void SetUpTileMarks(GameManager& gameManager);
  void Subscribe();
  void Unsubscribe();
  void EndBreakAds();
  // Drops a break that has not ended, leaving its flag set, and puts the banner and labels back.
  void CancelBreak(GameManager& gameManager);
  void OnLevelPaused(GameManager& gameManager);
  void ResetBanner();
  void KillSteps();

  bool subscribed_ = false;
  bool pending_ = false;
  // The count-down of a break runs.
  bool counting_ = false;
  // The ad's hold on the level timer; a pause by anyone else takes it over.
  bool ownPause_ = false;
  engine::Tween bannerMove_;
  engine::Tween tileMarksLater_;
  engine::Tween breakStep_;
};

}  // namespace game
