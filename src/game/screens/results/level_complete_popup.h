#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "engine/surfaces/progress_bar.h"
#include "engine/tween/sequence.h"
#include "framework/ui/popups/base_popup.h"
#include "game/meta/fortune/fortune_handler.h"

namespace game {

// The second result of a won level: books the win's progress, then pops in its gains and the chest bars one after
// another, opening each chest whose mark is reached, and ends on continue and home.
class LevelCompletePopup : public orvix::BasePopup {
 public:
  static constexpr const char* kPopupName = "LevelComplete";

  static void Reflect(engine::TypeInfo<LevelCompletePopup>& type);

  // bLevel and bStar: the level number and the star-chest count before the win.
  static LevelCompletePopup* Show(int bLevel, int bStar);

  void OnCreate() override;
  void Start() override;
  void OnShow() override;
  void OnDestroy() override;

  void ContinueButtonBtnClick();
  void HomeBtnClick();
  void BackToHome();
  // The running pop-in sequence; chest popups hold it while they are open.
  engine::Sequence& GetSequence() { return sequence_; }

  engine::Handle<engine::Text> coinAmount;
  engine::Handle<engine::Text> decorAmount;
  float timeShowText = 0.2f;
  float timePerTween = 0.4f;
  engine::Handle<engine::RectTransform> starChest;
  engine::Handle<engine::RectTransform> levelChest;
  engine::Handle<engine::Text> starChestText;
  engine::Handle<engine::Text> levelChestText;
  engine::Handle<engine::ProgressBar> levelChestProgressBar;
  engine::Handle<engine::ProgressBar> starChestProgressBar;
  engine::Handle<engine::Button> continueButton;
  engine::Handle<engine::Button> homeButton;
  engine::Handle<engine::Animator> animatorContinueButton;
  engine::Handle<engine::SceneObject> container;
  engine::Handle<engine::RectTransform> topLabel;
  engine::Handle<engine::RectTransform> textCongra;
  engine::Handle<engine::RectTransform> currencyReward;
  engine::Handle<engine::RectTransform> trophyReward;
  engine::Handle<engine::RectTransform> progressBar;
  engine::Handle<engine::Animator> animatorChestStar;
  engine::Handle<engine::Animator> animatorLevelChest;
  engine::Handle<FortuneHandler> fortuneHandler;
  float bLevel = 0;
  float bStar = 0;
  float waitOpenChestInterval = 0.2f;
  int starChestAmount = 0;
  int winCoinAmount = 0;
  int threshHoldCont = 0;

 private:
  void ShowDaily();
  void ShowNormal();
  void BuildSequence(bool daily);
  void AppendPop(engine::SceneObject* object, float seconds, const char* sound);
  void AppendLevelChest();
  void AppendStarChest(bool daily);
  void AppendFortunePath();
  void AppendButtons();
  void ShowLevelChest(float level);
  void ShowStarChest(float stars);
  // One answer a popup: a second tap while it closes must not enter a level twice or go home twice.
  bool TakeAnswer();
  // The player's row, then the won level's point on the weekly boards.
  static engine::Task<> SubmitLeaderboardScore();

  engine::Sequence sequence_;
  bool answered_ = false;
};

}  // namespace game
