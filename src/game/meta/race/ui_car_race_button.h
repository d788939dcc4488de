#pragma once

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/screens/home/ui_base_feature_button.h"
#include "game/ui/widgets/ui_custom_count_down_time.h"

namespace game {

// The car race's home button: the player's points while a race runs, the time to the daily refresh, and the race
// or its way in on a tap. Its unlock level is out of every player's reach, so it shows only in a build that lowers
// it; the developer's cheat and the driver open the race through Open.
class UICarRaceButton : public UIBaseFeatureButton {
 public:
  static void Reflect(engine::TypeInfo<UICarRaceButton>& type);

  UICarRaceButton() { featureUnlock = FeatureUnlock::CarRace; }

  // What the button leads to: the running race, else the play popup of the current stage.
  static void ShowRacePopup();
  // As the home button does when it shows and is tapped: the daily refresh, then the race or its way in.
  static void Open();

  void OnEnable() override;
  void OnDisable() override;
  void ButtonHandler() override;
  void Refresh();

  engine::Handle<UICustomCountDownTime> uiCoundDownTime;
  engine::Handle<engine::Text> userRaceTrackPointText;
  engine::Handle<engine::SceneObject> userRacePointNode;
};

}  // namespace game
