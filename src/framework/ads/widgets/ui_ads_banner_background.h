#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"
#include "framework/startup/safe_area/safe_area.h"

namespace orvix::ads {

// The backdrop under the banner: there exactly while a banner is wanted, as tall as the banner in canvas units,
// plus the bottom safe inset when the safe area keeps clear of it.
class UIAdsBannerBackground : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIAdsBannerBackground>& type);

  void Start() override;

  engine::Handle<SafeArea> safeArea;

 private:
  void UpdateVisibility(bool visible);
  void ApplyHeight(float height);

  engine::Handle<engine::Canvas> canvas_;
  engine::Handle<engine::RectTransform> rect_;
};

}  // namespace orvix::ads
