#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/localized_text.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "framework/ui/popups/base_popup.h"

namespace game {

// The start of a normal level: its number, play and back. Play takes the player into the level when a life is
// there; back returns home when opened from a level.
class LevelPlayPopup : public orvix::BasePopup {
 public:
  static constexpr const char* kPopupName = "LevelPlay";

  static void Reflect(engine::TypeInfo<LevelPlayPopup>& type);

  static LevelPlayPopup* Show(bool inHome, bool isRestart);
  // True from a start popup's show until its hide has ended.
  static bool isShow();

  void Start() override;
  void OnShow() override;
  void OnShowDone() override;
  void OnHide() override;
  void OnDestroy() override;

  void PlayBtnClick();
  void OnBackButtonClick();
  void ShowComingSoon();

  engine::Handle<engine::SceneObject> bg;
  engine::Handle<engine::CanvasGroup> contentRaycast;
  engine::Handle<engine::Animator> animatorPlay;
  engine::Handle<engine::LocalizedText> localizeParams;
  engine::Handle<engine::Button> playButton;
  engine::Handle<engine::Button> backButton;
  engine::Handle<engine::SceneObject> comingSoonText;
  // Told true when the level starts, false when the player backs out.
  std::function<void(bool)> onStartLevel;
  bool inHome = false;
  bool isRestart = false;

 private:
  engine::Routine HighlightPlay();
  void TellStart(bool started);
  // One answer a popup: a second tap while it closes must not take a second life.
  bool TakeAnswer();

  bool answered_ = false;
};

// Shared by both start popups and the booster shop, which pauses the level only while neither is open.
void SetStartPopupShown(bool shown, bool daily);
bool DailyStartPopupShown();

}  // namespace game
