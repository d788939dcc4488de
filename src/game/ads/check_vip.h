#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/save/base_user_data.h"

namespace game {

// Keeps the loading time before a level to the player's no-ads state: shorter without ads to show.
class CheckVip : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheckVip>& type);

  void Start() override;
  void OnDestroy() override;

  void OnChanged(orvix::BaseUserData& data);
  void SetLoadingDuration();
};

}  // namespace game
