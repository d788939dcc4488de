#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/reflection.h"
#include "engine/tween/tween.h"
#include "framework/ui/popups/base_popup.h"

namespace game {

// The game's popup base: a content container sized by whether the player still sees ads, an ad slot that appears a
// moment after the popup has opened and goes as soon as it starts closing, and close buttons that all lead to one
// overridable close.
class BasePopupExt : public orvix::BasePopup {
 public:
  static void Reflect(engine::TypeInfo<BasePopupExt>& type);

  // True while the player sees ads; read afresh each time.
  static bool AdsAvailable();

  virtual void OnCloseButtonTap();
  void CheckInitAds();
  void SetCloseButtonDatas();
  void CheckShowAds(bool show);

  void OnCreate() override;
  void OnShowDone() override;
  void OnWillHide() override;

  std::vector<engine::Handle<engine::Button>> listCloseButton;
  engine::Handle<engine::SceneObject> adsNode;
  float delayWhenShowAds = 0;
  engine::Handle<engine::RectTransform> containerRectt;
  glm::vec2 noAdsSize{0};
  glm::vec2 adsSize{0};

 protected:
  // Switches touches on the popup's content container on or off.
  void SetContainerBlocksRaycasts(bool blocks);

 private:
  engine::Tween adsSlotCall_;
};

}  // namespace game
