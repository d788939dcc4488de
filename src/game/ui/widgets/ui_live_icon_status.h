#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// The life icon: the infinity picture while unlimited lives run, the plain one otherwise.
class UILiveIconStatus : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UILiveIconStatus>& type);

  void OnEnable() override;

  void SetLiveUI(bool isInfinity);

  engine::Handle<engine::SceneObject> normalLiveGroup;
  engine::Handle<engine::SceneObject> infinityLiveGroup;
};

}  // namespace game
