#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/localized_text.h"
#include "engine/core/reflection.h"
#include "framework/ui/popups/base_popup.h"

namespace game {

// The start of a daily puzzle: its month and day, play and back.
class DailyPuzzlePlayPopup : public orvix::BasePopup {
 public:
  static constexpr const char* kPopupName = "DailyPuzzlePlay";

  static void Reflect(engine::TypeInfo<DailyPuzzlePlayPopup>& type);

  static DailyPuzzlePlayPopup* Show(bool inHome, bool isRestart);
  static bool isShow();
  // "TXT_JANUARY" ... "TXT_DECEMBER" for month 1 to 12; December for anything else.
  static std::string MonthTerm(int month);

  void Start() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

  void PlayBtnClick();
  void OnBackButtonClick();

  engine::Handle<engine::SceneObject> bg;
  engine::Handle<engine::LocalizedText> levelText;
  engine::Handle<engine::Button> playButton;
  engine::Handle<engine::Button> backButton;
  bool inHome = false;
  bool isRestart = false;

 private:
  bool TakeAnswer();

  bool answered_ = false;
};

}  // namespace game
