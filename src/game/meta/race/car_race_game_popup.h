#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/localized_text.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"
#include "framework/data/rewards/reward_detail.h"
#include "game/meta/race/ui_car_element.h"
#include "game/screens/popups/base_popup_ext.h"

namespace game {

// The race on screen: each car drives on to the points it has reached since it was last shown and takes its place;
// the first time a finished race shows, it says whether the player is among the first three, pays the place's prize
// as a bonus chest and ends the race. After a won level it closes by itself and the level's popups go on.
class CarRaceGamePopup : public BasePopupExt {
 public:
  static constexpr const char* kPopupName = "CarRaceGame";

  static void Reflect(engine::TypeInfo<CarRaceGamePopup>& type);

  // Queued; autoClose when a won level opens it.
  static CarRaceGamePopup* Show(bool autoClose);

  void OnCreate() override;
  void OnShow() override;
  void OnShowDone() override;

  engine::Handle<engine::SceneObject> carRaceContainer;
  engine::Handle<engine::LocalizedText> stageText;
  engine::Handle<engine::LocalizedText> statusText;
  std::vector<engine::Handle<UICarElement>> uiElements;
  bool autoClose = false;

 private:
  void BuildRows();
  void OrderByStandings();
  engine::Routine ShowRace();
  UICarElement* PlayerElement() const;
  void EndRace(bool win, std::shared_ptr<orvix::RewardDetail> prize);
};

}  // namespace game
