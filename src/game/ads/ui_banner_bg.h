#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/save/base_user_data.h"

namespace game {

// The backdrop behind the banner, shown only to players who see ads.
class UIBannerBG : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIBannerBG>& type);

  void OnEnable() override;
  void OnDisable() override;

  void CheckVip(orvix::BaseUserData& data);

  engine::Handle<engine::SceneObject> gray;
};

}  // namespace game
