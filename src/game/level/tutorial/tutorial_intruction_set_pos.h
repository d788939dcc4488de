#pragma once

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace game {

// Puts an instruction box at its lower or its upper height, as the level's tutorial asks, each time it shows.
class TutorialIntructionSetPos : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<TutorialIntructionSetPos>& type);

  void OnEnable() override;

  engine::Handle<engine::RectTransform> intructionRectt;
  float upPoint = 0;
  float downPoint = 0;

 private:
  float LowPoint() const;
};

}  // namespace game
