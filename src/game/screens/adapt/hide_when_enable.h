#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

// While enabled, hides some objects and shows others; disabled, the other way round.
class HideWhenEnable : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<HideWhenEnable>& type);

  void OnEnable() override;
  void OnDisable() override;

  std::vector<engine::Handle<engine::SceneObject>> objectsToHide;
  std::vector<engine::Handle<engine::SceneObject>> objectsToEnableTogether;

 private:
  void Apply(bool enabled);
};

}  // namespace game
