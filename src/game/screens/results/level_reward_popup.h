#pragma once

#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "framework/ui/popups/base_popup.h"

namespace game {

// The first result of a won level: its stars and a needle swinging over multipliers. The claim, plain or
// multiplied by the slot under the needle, grants the win and hands over to the level-complete popup.
class LevelRewardPopup : public orvix::BasePopup {
 public:
  static constexpr const char* kPopupName = "LevelReward";

  static void Reflect(engine::TypeInfo<LevelRewardPopup>& type);

  static LevelRewardPopup* Show(int star);
  // The multiplier of slot i, left to right: 2, 3, 4, 5, 4, 3, 2, never below 2.
  static int SlotCoeff(int i);

  void Start() override;
  void OnShow() override;
  void OnDestroy() override;

  void SetStar(int value);
  void UpdateUI(int coeff);
  void OnClaim();
  void OnClaimNoAdButton();
  void OnClaimAds();
  void OnClaimMulti();
  void ClaimAction();
  void ShowNextPopup();
  void PauseCoeffTween();
  void ResumeCoeffTween();
  bool Claimed() const { return claimed_; }
  // Puts the needle at x along the bar and takes the multiplier of the slot under it.
  void SetNeedle(float x);

  engine::Handle<engine::Text> starCountText;
  engine::Handle<engine::RectTransform> bonusCoeffContainer;
  engine::Handle<engine::RectTransform> needle;
  std::vector<engine::Handle<engine::RectTransform>> lsCoeffs;
  engine::Handle<engine::Button> claimAdsButton;
  engine::Handle<engine::Button> claimButton;
  engine::Handle<engine::Button> claimNoAdsButton;
  engine::Handle<engine::LocalizedText> claimAdsButtonLabel;
  engine::Handle<engine::LocalizedText> claimNoAdButtonLabel;
  int star = 0;
  int coeff = 0;
  engine::Tween coeffTween;
  int bLevel = 0;
  int bStar = 0;
  int winCoinAmount = 0;
  int dailyPuzzleWinCoins = 0;
  float _timePerTween = 0.2f;

 private:
  void ShowContainer();
  void LayOutButtons();
  void StopClaims(std::initializer_list<engine::Button*> buttons);
  void AddLifeIfMissing();
  // One claim a popup: the ad button enables itself again after its ad, and a second reward must grant nothing.
  bool TakeClaim();
  engine::Routine CountUpThenNext();

  engine::Sequence buttons_;
  engine::Tween countUp_;
  bool claimed_ = false;
  bool nextShown_ = false;
};

}  // namespace game
