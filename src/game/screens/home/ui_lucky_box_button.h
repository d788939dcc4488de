#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/scene_object.h"
#include "framework/data/save/base_user_data.h"
#include "game/screens/home/ui_base_feature_button.h"

namespace game {

// The lucky boxes' home button: a claim marker while a box of the current set is closed, else the time to the
// next set.
class UILuckyBoxButton : public UIBaseFeatureButton {
 public:
  static void Reflect(engine::TypeInfo<UILuckyBoxButton>& type);

  // The lucky-box popup tells this scope of the gacha part when it closes.
  static constexpr const char* kUpdateDailyClaimStatus = "UpdateDailyClaimStatus";

  UILuckyBoxButton() { featureUnlock = FeatureUnlock::LuckyBox; }

  void OnEnable() override;
  void OnDisable() override;
  void ButtonHandler() override;

  void UpdateStatus(orvix::BaseUserData& data);

  engine::Handle<engine::SceneObject> canClaimNode;
  engine::Handle<engine::SceneObject> timeNode;
};

}  // namespace game
