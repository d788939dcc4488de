#pragma once

#include <glm/glm.hpp>

#include <span>
#include <string>

#include "engine/animation/animator.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "framework/foundation/notify/observer.h"
#include "framework/ui/surfaces/base_view.h"

namespace game {

class GameManager;
class UITimer;
class UIObjectFlyingAnimation;

// The level's view and head-up display: level label, stars, the combo multiplier with its draining bar, the framing
// panels that slide in once the level is ready, and the mask that keeps touches off the pile while it is not
// playable.
class InGameView : public orvix::BaseView, public orvix::IObserver {
 public:
  static void Reflect(engine::TypeInfo<InGameView>& type);

  // Opens the in-level view.
  static void Show();

  int GetLevel();
  int GetNumMatch();

  // The start tap's handler.
  void Play();

  void OnNotify(orvix::IObservable& data, std::span<const std::string> scopes) override;
  void EnterLevel(GameManager& gameManager);
  void PlayLevel(GameManager& gameManager);
  void EndGame(GameManager& gameManager);
  void Match(GameManager& gameManager);
  void PauseLevel(GameManager& gameManager);
  void ResumeLevel(GameManager& gameManager);
  void ShuffleItem(GameManager& gameManager);
  void StarAnimEnd(GameManager& gameManager);
  void EndGameAndAnim(GameManager& gameManager);

  // Drain time of the combo bar for a multiplier.
  float StarBoostDuration(int boost) const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::SceneObject> starIcon;
  engine::Handle<engine::Text> levelText;
  engine::Handle<engine::SceneObject> interactMask;
  engine::Handle<UITimer> timeControl;
  engine::Handle<engine::Text> starCountText;
  engine::Handle<engine::Text> starBoostText;
  engine::Handle<engine::RectTransform> starBoostMask;
  engine::Handle<engine::Animator> topFrame;
  engine::Handle<engine::Animator> bottomFrame;
  int starBoost = 1;
  engine::Handle<UIObjectFlyingAnimation> objectFlyingAnimation;
  engine::Tween starBoostTween;
  bool preLevel = false;
  glm::vec3 startPosition{0};
  int numMatch = 0;
  engine::Handle<engine::LocalizedText> localizeParams;
  float levelTime = 0;
  float starBoostDuration_1to5 = 0;
  float starBoostDuration_6to10 = 0;
  float starBoostDuration_11to15 = 0;
  float starBoostDuration_16to99 = 0;

 private:
  void ShowBoostText();
  void SetBarFill(float x);
  float EmptyBarX() const;
  // Refills the combo bar, then drains it over the band of the current multiplier.
  void RefillAndDrain();
  // The drain plays only while the level runs; otherwise it waits, paused, for the start or the resume.
  void StartDrain();
  void ResetBoost();
  engine::Tween BarTween(engine::RectTransform& bar, float x, float seconds);
  void ArmStart();
  void DisarmStart();
  engine::Routine ShowFrames();

  engine::Tween starBoostRefill_;
  engine::Tween bonusCountUp_;
  engine::Routine frames_;
};

}  // namespace game
