#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/startup/safe_area/safe_area.h"

namespace game {

// An object that is there exactly while a banner is on screen, such as the banner's frame.
class UIAdsBanner : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIAdsBanner>& type);

  void Start() override;

  void UpdateBannerBackground(bool visible);

  engine::Handle<orvix::SafeArea> safeArea;
};

}  // namespace game
