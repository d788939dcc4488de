#pragma once

#include <glm/glm.hpp>

#include "engine/canvas/rect_transform.h"
#include "engine/tween/tween.h"
#include "framework/ui/popups/base_popup.h"

namespace game {

// A popup with an ad slot: its body is sized for the player's no-ads state, and the slot shows a moment after the
// popup has opened, to players who see ads.
class UIAdsPopup : public orvix::BasePopup {
 public:
  static void Reflect(engine::TypeInfo<UIAdsPopup>& type);

  void Start() override;
  void OnShow() override;
  void OnShowDone() override;
  void OnWillHide() override;

  void CheckAds();

  engine::Handle<engine::SceneObject> adsNode;
  engine::Handle<engine::RectTransform> containerRect;
  glm::vec2 noAdsSize{0};
  glm::vec2 adsSize{0};
  float delayTime = 0;

 private:
  // The slot's delayed show; a popup that starts closing first never shows it.
  engine::Tween showAds_;
};

}  // namespace game
