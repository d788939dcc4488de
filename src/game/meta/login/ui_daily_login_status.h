#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/save/base_user_data.h"

namespace game {

// Home's daily login mark: a badge while a day's reward waits to be claimed, else the waiting clock.
class UIDailyLoginStatus : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIDailyLoginStatus>& type);

  void OnEnable() override;
  void OnDisable() override;

  void SetStatus(orvix::BaseUserData& data);
  // A day of the group is complete and not claimed.
  bool CanClaim() const;

  orvix::QuestGroupId questGroupId{-1};
  engine::Handle<engine::SceneObject> canRewardImage;
  engine::Handle<engine::SceneObject> timeNode;
};

}  // namespace game
