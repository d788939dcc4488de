#pragma once

#include <span>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene_object.h"
#include "framework/foundation/notify/observer.h"
#include "game/screens/popups/base_popup_ext.h"
#include "game/ui/widgets/ui_custom_count_down_time.h"

namespace game {

// The way into a race: the stage to play and the time left today, or, after a lost race, a retry of the stage for
// coins. Closing the retry offer starts the event again at stage 1.
class CarRacePlayPopup : public BasePopupExt, public orvix::IObserver {
 public:
  static constexpr const char* kPopupName = "CarRacePlay";

  static void Reflect(engine::TypeInfo<CarRacePlayPopup>& type);

  // Queued; isRetry offers the paid retry of a lost race.
  static CarRacePlayPopup* Show(bool isRetry);

  void OnCreate() override;
  void OnShow() override;
  void OnWillHide() override;
  void OnCloseButtonTap() override;
  void OnNotify(orvix::IObservable& data, std::span<const std::string> scopes) override;

  void OnPlayButttonClick();
  void OnRetryButtonClick();
  // Starts the race just built and shows it with every car at the start.
  void EnterRarRaceGame();

  engine::Handle<engine::SceneObject> playGroup;
  engine::Handle<engine::SceneObject> retryGroup;
  engine::Handle<engine::LocalizedText> playDescText;
  engine::Handle<engine::LocalizedText> retryDescText;
  engine::Handle<engine::LocalizedText> PlayButtonText;
  engine::Handle<UICustomCountDownTime> refreshCountDownTime;
  engine::Handle<engine::Button> playButton;
  engine::Handle<engine::Button> retryButton;
  // The retry button's label: the coins it costs.
  engine::Handle<engine::Text> retryLabel;
  int retryCost = 0;
  bool isRetry = false;
};

}  // namespace game
