#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/localized_text.h"
#include "engine/core/reflection.h"
#include "framework/ui/popups/base_popup.h"
#include "game/meta/fortune/fortune_handler.h"

namespace game {

// The day's fortune path: the six nodes of the streak, the chests along them, and a way straight into the next
// level. Only one shows at a time.
class FortunePathPopup : public orvix::BasePopup {
 public:
  static constexpr const char* kPopupName = "FortunePath";

  static void Reflect(engine::TypeInfo<FortunePathPopup>& type);

  // Queued; while one is open it is returned and no other opens.
  static FortunePathPopup* Show();
  static void Dismiss();
  // The open one, null when none.
  static FortunePathPopup* Instance();
  // Playing needs a life, unless unlimited lives are running.
  static bool NeedsLives();

  void OnPlayClick();

  void OnCreate() override;
  void OnEnable() override;
  void OnHide() override;

  engine::Handle<engine::LocalizedText> levelText;
  engine::Handle<engine::Button> playButton;
  engine::Handle<FortuneHandler> fortuneHandler;
};

}  // namespace game
