#pragma once

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

// Keeps a node shown exactly while no popup is on screen, touching it only when it is wrong; nothing while unset.
void ShowWhileNoPopup(const engine::Handle<engine::SceneObject>& node);

// The level's world stays out of sight behind popups.
class HideWhenShowPopup : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<HideWhenShowPopup>& type);

  void Update() override;

  engine::Handle<engine::SceneObject> gameNode;
};

}  // namespace game
