#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

// The marker of new features: it bounces while unlock animations wait in the queue.
class UIFeatureUnlockNoti : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIFeatureUnlockNoti>& type);

  // Queues every feature button that the player's progress has just reached, then refreshes every marker. Nothing
  // while a daily puzzle is played.
  static void CheckFeatureUnlock();

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  void CheckNoti();

  engine::Handle<engine::SceneObject> notiNode;
};

}  // namespace game
