#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite_info.h"
#include "engine/canvas/text.h"
#include "engine/core/color.h"
#include "engine/core/reflection.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/level/config/meta_records.h"

namespace game {

// One car of the race on its track: the driver's avatar and name, the car moved along the track by its points, the
// points in a plate, and the badges of its place while racing and at the finish.
class UICarElement : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UICarElement>& type);

  // Past the finish a car drives this far beyond the track's end.
  static constexpr float kFinishOvershoot = 400;

  const std::shared_ptr<CarRaceData>& Data() const { return data; }
  int CurrentRank() const { return currentRank; }
  // The car stands at the finish.
  bool IsWin() const;

  void OnCreate() override;

  void SetData(std::shared_ptr<CarRaceData> carData);
  engine::Tween UpdateCarPos(int currentRaceTrackPoint, float duration);
  // Moves the car on to the points it has reached since it was last shown, and saves that it was shown; onDone
  // follows the move and is never called when the car has not moved.
  void CheckNextRaceTrackPoint(std::function<void()> onDone);
  void SetCurrentRank(int rank, float duration);
  void ShowResult(float duration, float delayDuration);

  int index = 0;
  engine::Handle<engine::Image> playerAvatar;
  engine::Handle<engine::Text> playerNameText;
  engine::Handle<engine::Text> carIndexText;
  engine::Handle<engine::RectTransform> raceTrackRectt;
  engine::Handle<engine::RectTransform> carRectt;
  engine::Handle<engine::ParticleSystem> carEffect;
  engine::Handle<engine::Image> carIndexFrame;
  engine::Handle<engine::SceneObject> botCarGroup;
  engine::Handle<engine::SceneObject> userCarGroup;
  engine::Color botNameColor{1, 1, 1, 1};
  engine::Color botIndexColor{1, 1, 1, 1};
  engine::Color userNameColor{0, 1, 0, 1};
  engine::Color userIndexColor{0, 1, 0, 1};
  engine::SpriteName botIndexSprite;
  engine::SpriteName userIndexSprite;
  std::vector<engine::Handle<engine::SceneObject>> rankResults;
  std::vector<engine::Handle<engine::SceneObject>> rankCurrents;
  std::shared_ptr<CarRaceData> data;
  int currentRank = 0;

 private:
  void FinishMove(const std::function<void()>& onDone);
};

}  // namespace game
