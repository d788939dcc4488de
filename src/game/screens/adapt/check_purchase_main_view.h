#pragma once

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

// The main view's purchase node steps aside while any popup is on screen.
class CheckPurchaseMainView : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheckPurchaseMainView>& type);

  void Update() override;

  engine::Handle<engine::SceneObject> purchaseNode;
};

}  // namespace game
