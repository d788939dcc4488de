#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

class GameManager;

// Keeps an in-popup ad slot from showing through a stack of popups: it hides while more popups are up than it
// tolerates and comes back when they close, and the failed-level popup hides and shows it while it fades.
class HideAdsWhenMutiPopup : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<HideAdsWhenMutiPopup>& type);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnHideNativeAds(GameManager& gameManager);
  void OnShowNativeAds(GameManager& gameManager);

  engine::Handle<engine::SceneObject> adsNode;
  bool isMulti = false;
  int popupIndex = 1;
};

}  // namespace game
